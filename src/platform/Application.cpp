// The frame loop.
#include "platform/Application.h"

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/detail/FrameDrawer.h"
#include "platform/detail/WorldPointer.h"
#include "platform/input/Input.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputState.h"
#include "platform/object/Component.h"
#include "platform/object/detail/World.h"
#include "platform/render/DrawList.h"
#include "platform/render/Font.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/detail/UiEventSystem.h"

#include <chrono>
#include <stdexcept>

namespace platform {

namespace {
// Owns the running game and advances it frame by frame, with this pointer as the way the static
// calls reach the one instance. The constructor sets it once its checks have passed, and the
// destructor clears it after the world is gone. Frame works out a single time step and spends it
// on input, simulation, drawing and sound. Calls made between frames, such as QueueInput and Quit,
// leave their mark in Impl for Frame to pick up.
Application* gApplication = nullptr;
}  // namespace

struct Application::Impl {
    ApplicationSettings settings;
    InputState input;
    UiEventSystem ui;
    WorldPointer worldPointer;
    DrawList drawList;
    // Held until Frame has polled the window, then run once each in the order they were queued.
    std::vector<std::function<void(InputState&)>> queuedInput;
    std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();
    // Seconds of game time not yet used by fixed steps; what is left over carries into the next
    // frame.
    double fixedAccumulator = 0;
    bool paused = false;
    bool quit = false;
};

Application::Application(Backend backend, ApplicationSettings settings)
    : backend_(std::move(backend)), impl_(std::make_unique<Impl>()) {
    // A constructor that throws gets no destructor call, so the checks come before gApplication,
    // the window and the input are set. A refused second application therefore leaves the first
    // one attached.
    if (gApplication) throw std::logic_error("only one application may run at a time");
    if (!backend_.window || !backend_.renderer || !backend_.audio)
        throw std::invalid_argument("a backend needs a window, a renderer and an audio device");
    try {
        Font::Default();
    } catch (const FontError& e) {
        throw FatalError(e.what());
    }
    // The parameter is moved from here on, which is why the lines below read impl_->settings
    // instead.
    impl_->settings = std::move(settings);
    world_ = std::make_unique<World>(impl_->settings.scenes);
    gApplication = this;
    SetRunningWindow(backend_.window.get());
    Input::Attach(impl_->input);
    Time::deltaTime_ = 0;
    Time::fixedDeltaTime_ = impl_->settings.fixedDeltaTime;
    Time::time_ = 0;
    Time::fixedTime_ = 0;
    Time::frameCount_ = 0;
    Time::inFixedStep_ = false;
}

Application::~Application() {
    world_.reset();  // components are told (OnDestroy) while the backend still exists
    Input::Detach();
    SetRunningWindow(nullptr);
    gApplication = nullptr;
}

Application& Application::Current() {
    if (!gApplication) throw std::logic_error("no application is running");
    return *gApplication;
}

bool Application::HasCurrent() { return gApplication != nullptr; }

void Application::LoadFirstScene(int buildIndex) { world_->LoadNow(buildIndex); }

void Application::LoadFirstScene(const std::string& name) {
    int index = world_->BuildIndexOf(name);
    if (index < 0) throw std::invalid_argument("scene '" + name + "' is not in the build list");
    world_->LoadNow(index);
}

void Application::SetSimulatedFrameTime(float seconds) { impl_->settings.simulatedFrameTime = seconds; }

void Application::SetPaused(bool paused) {
    // Without this return, setting the same state again would send components a second pause
    // message.
    if (paused == impl_->paused) return;
    impl_->paused = paused;
    // Sent after the flag is stored, so a component that asks isPaused() during the broadcast gets
    // the new state.
    world_->BroadcastPause(paused);
}

void Application::QueueInput(std::function<void(InputState&)> event) { impl_->queuedInput.push_back(std::move(event)); }

const InputState& Application::input() const { return impl_->input; }
const DrawList& Application::lastDrawList() const { return impl_->drawList; }

bool Application::Frame() {
    Impl& im = *impl_;
    World& world = *world_;

    // Time.
    auto now = std::chrono::steady_clock::now();
    double elapsed = std::chrono::duration<double>(now - im.lastFrame).count();
    im.lastFrame = now;
    // A stall of 2 s counts as 1/3 s under the default maximum, which bounds the number of fixed
    // steps that follow. A simulated frame time is used as given, without that cap.
    double dt = im.settings.simulatedFrameTime > 0 ? im.settings.simulatedFrameTime
                                                   : std::min(elapsed, double(im.settings.maximumDeltaTime));
    ++Time::frameCount_;
    Time::deltaTime_ = static_cast<float>(dt);
    Time::time_ += dt;

    // Input, then the UI and the world's pointer callbacks, so everything after sees which
    // pointer the UI took.
    im.input.BeginFrame();
    bool open = backend_.window->PollEvents(im.input);
    // The queue is emptied before its events run, so an event that queues another one leaves it
    // for the next frame rather than changing the vector being walked.
    for (auto& event : std::exchange(im.queuedInput, {})) event(im.input);
    // The window has the last word: a different state set through SetPaused lasts only until this
    // line of the next frame.
    if (backend_.window->IsPaused() != im.paused) SetPaused(backend_.window->IsPaused());
    InputAction::ProcessEnabled(im.input);
    im.ui.Process(im.input, world);
    im.input.SetUiCapture(im.ui.capture());
    im.worldPointer.Process(im.input);

    world.RunPendingStarts();

    // Fixed steps: as many as the accumulated time holds (a tiny tolerance keeps 50 steps in
    // 50 x 0.02 s of frames that do not add up exactly in binary).
    im.fixedAccumulator += dt;
    // Read once, so a change to the step during FixedUpdate counts from the next frame. It must be
    // above zero, or the loop below would not end. With a step of 0.02, a frame of 0.05 s runs two
    // steps and keeps 0.01 s.
    double step = Time::fixedDeltaTime_;
    Time::inFixedStep_ = true;
    while (im.fixedAccumulator >= step - 1e-9) {
        im.fixedAccumulator -= step;
        Time::fixedTime_ += step;
        world.CallEach(detail::kFixedUpdate, "FixedUpdate");
    }
    Time::inFixedStep_ = false;

    world.CallEach(detail::kUpdate, "Update");
    world.routines().ResumeFrameRoutines(Time::time_);
    world.CallEach(detail::kLateUpdate, "LateUpdate");

    DrawFrame(world, backend_.window->Width(), backend_.window->Height(), im.drawList);
    backend_.renderer->Render(im.drawList);

    world.routines().ResumeEndOfFrameRoutines();
    world.EndOfFrame();
    backend_.audio->Update(static_cast<float>(dt));
    // Quit does not cut a frame short: the rest of it still runs, and the false returned here is
    // what ends Run.
    return open && !im.quit;
}

long Application::Run(long frames) {
    long count = 0;
    while (frames <= 0 || count < frames) {
        // Counted before the frame runs, so the frame that reports the stop is included in the
        // result.
        ++count;
        if (!Frame()) break;
    }
    return count;
}

bool Application::isPlaying() { return gApplication != nullptr; }
bool Application::isPaused() { return gApplication && gApplication->impl_->paused; }
void Application::Quit() {
    if (gApplication) gApplication->impl_->quit = true;
}
bool Application::quitRequested() { return gApplication && gApplication->impl_->quit; }

// Current() throws std::logic_error when no application is running, so calls that go straight
// through it need one. ShowKeyboard and Storage ask HasCurrent() first and can be called at any
// time.
bool Application::OpenURL(const std::string& url) { return Current().backend_.window->OpenURL(url); }
std::string Application::GetClipboard() { return Current().backend_.window->GetClipboard(); }
void Application::SetClipboard(const std::string& text) { Current().backend_.window->SetClipboard(text); }
void Application::ShowKeyboard(bool shown) {
    if (HasCurrent()) Current().backend_.window->ShowKeyboard(shown);
}
bool Application::PickTextFile(const std::string& extensions,
                               std::function<void(const std::string& name, const std::string& text)> picked) {
    return Current().backend_.window->PickTextFile(extensions, std::move(picked));
}

bool Application::CanPickTextFiles() { return Current().backend_.window->CanPickTextFiles(); }

bool Application::Share(const std::string& subject, const std::string& text, const std::string& filePath) {
    return Current().backend_.window->Share(subject, text, filePath);
}
std::string Application::SaveCopy(const std::filesystem::path& file, const std::string& fileName) {
    return Current().backend_.window->SaveCopy(file, fileName);
}
std::filesystem::path Application::persistentDataPath() { return DataFolder::Path(); }
StorageState Application::Storage() {
    return HasCurrent() && Current().backend_.window ? Current().backend_.window->Storage() : StorageState{};
}

}  // namespace platform
