// The desktop's copy of a file for the user: into the pictures folder, never over a file that
// is there, and never outside it whatever name it is given.
#include "TemporaryFolder.h"
#include "platform/Backend.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

// The window's defaults are what is tested; the rest is filled in.
class DesktopWindow : public Window {
public:
    bool PollEvents(InputState&) override { return true; }
    int Width() const override { return 1; }
    int Height() const override { return 1; }
    void SetClipboard(const std::string&) override {}
    std::string GetClipboard() const override { return ""; }
};

// Sets an environment variable for the scope of one test.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SaveCopy, GoesIntoThePicturesFolderUnderAFreeName) {
    testing_support::TemporaryFolder source;
    testing_support::TemporaryFolder pictures;
    source.Write("shot.png", "picture");
    ScopedEnvironment folder("XDG_PICTURES_DIR", pictures.path.string());
    DesktopWindow window;

    EXPECT_EQ(window.SaveCopy(source.File("shot.png"), "Quillmate.png"), pictures.File("Quillmate.png"));
    EXPECT_EQ(window.SaveCopy(source.File("shot.png"), "Quillmate.png"), pictures.File("Quillmate (2).png"));
    EXPECT_EQ(pictures.Read("Quillmate (2).png"), "picture");
    // Only the name's last part counts: a copy never leaves the folder.
    EXPECT_EQ(window.SaveCopy(source.File("shot.png"), "../../elsewhere.png"), pictures.File("elsewhere.png"));
}

TEST(SaveCopy, WithoutAPicturesFolderItGoesToHomeAndSaysWhyWhenItCannot) {
    testing_support::TemporaryFolder source;
    testing_support::TemporaryFolder home;
    source.Write("shot.png", "picture");
    ScopedEnvironment noPictures("XDG_PICTURES_DIR", "relative/folder");
    ScopedEnvironment homeFolder("HOME", home.path.string());
    DesktopWindow window;
    EXPECT_EQ(window.SaveCopy(source.File("shot.png"), "a.png"), home.File("a.png"));

    const struct {
        std::string source;
        std::string name;
        std::string says;
    } failures[] = {
        {source.File("missing.png"), "b.png", "cannot save"},
        {source.File("shot.png"), "", "not a file name"},
        {source.File("shot.png"), "..", "not a file name"},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        try {
            window.SaveCopy(failure.source, failure.name);
            ADD_FAILURE() << "saved";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(failure.says), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace platform
