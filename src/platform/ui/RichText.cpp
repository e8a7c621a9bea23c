// The rich-text markup parser. Tags form a stack per kind; the innermost open tag of each kind
// decides the style, so unclosed tags simply run to the end.
#include "platform/ui/RichText.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {

namespace {
// Turns label markup into runs of equally styled text in one pass from left to right. Text gathers
// in a pending buffer while a list of open tags holds the current style. Each tag that takes
// effect first flushes the buffer as a run, then changes the list. Whatever ParseTag refuses stays
// in the buffer as ordinary characters, so parsing has no error path.
enum class TagKind { Color, Size, Bold, Italic };

// Color and size carry meaning just for the kind that uses them; bold and italic leave both at
// their defaults.
struct OpenTag {
    TagKind kind;
    Color color;
    float size = 0;
};

struct Tag {
    TagKind kind;
    bool closing = false;
    Color color;
    float size = 0;
};

std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes of UTF-8 text can be where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Removes one pair of matching quotes. Unmatched quotes stay in the value, which then fails to
// parse as a color or a size.
std::string Unquote(std::string v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<float> ParseSize(const std::string& value) {
    if (value.empty()) return std::nullopt;
    char* end = nullptr;
    float size = std::strtof(value.c_str(), &end);
    // The number must use up the whole value, so "12px" is refused. Writing the test as !(size >
    // 0) also turns away NaN, for which every comparison is false.
    if (end != value.c_str() + value.size() || !(size > 0) || size > 10000) return std::nullopt;
    return size;
}

// The tag inside "<...>", or nothing when it is not one of ours, well formed.
std::optional<Tag> ParseTag(const std::string& body) {
    std::string lower = Lower(body);
    if (lower == "/color") return Tag{TagKind::Color, true, {}, 0};
    if (lower == "/size") return Tag{TagKind::Size, true, {}, 0};
    if (lower == "b" || lower == "/b") return Tag{TagKind::Bold, lower[0] == '/', {}, 0};
    if (lower == "i" || lower == "/i") return Tag{TagKind::Italic, lower[0] == '/', {}, 0};
    // Nothing is trimmed around the first '=', so "color = red" yields the name "color " with its
    // space and is not taken as a tag.
    std::size_t eq = body.find('=');
    if (eq == std::string::npos) return std::nullopt;
    std::string name = Lower(body.substr(0, eq));
    std::string value = Unquote(body.substr(eq + 1));
    if (name == "color") {
        // A bad value falls through to the final nullopt, which leaves the whole tag visible as
        // text.
        if (auto c = ParseColor(value)) return Tag{TagKind::Color, false, *c, 0};
    } else if (name == "size") {
        if (auto s = ParseSize(value)) return Tag{TagKind::Size, false, {}, *s};
    }
    return std::nullopt;
}

// Gives -1 for a character that is not a hex digit; ParseColor checks for this before it reads
// channels.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

std::optional<Color> ParseColor(const std::string& value) {
    if (!value.empty() && value[0] == '#') {
        std::string hex = value.substr(1);
        if (!std::all_of(hex.begin(), hex.end(), [](char c) { return HexDigit(c) >= 0; })) return std::nullopt;
        auto channel = [&hex](std::size_t i, std::size_t width) {
            // Multiplying by 17 doubles a single digit: 8 becomes 136, the same as "88", and f
            // becomes 255.
            int v = width == 1 ? HexDigit(hex[i]) * 17 : HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1]);
            return v / 255.0f;
        };
        // The length picks the form, and three or six digits mean full alpha. A lone "#" passes
        // the digit check with nothing to test and is refused here.
        switch (hex.size()) {
            case 3: return Color{channel(0, 1), channel(1, 1), channel(2, 1), 1};
            case 4: return Color{channel(0, 1), channel(1, 1), channel(2, 1), channel(3, 1)};
            case 6: return Color{channel(0, 2), channel(2, 2), channel(4, 2), 1};
            case 8: return Color{channel(0, 2), channel(2, 2), channel(4, 2), channel(6, 2)};
            default: return std::nullopt;
        }
    }
    static const std::pair<const char*, Color> kNames[] = {
        {"black", Color::FromBytes(0, 0, 0)},           {"blue", Color::FromBytes(0, 0, 255)},
        {"brown", Color::FromBytes(165, 42, 42)},       {"cyan", Color::FromBytes(0, 255, 255)},
        {"aqua", Color::FromBytes(0, 255, 255)},        {"darkblue", Color::FromBytes(0, 0, 160)},
        {"fuchsia", Color::FromBytes(255, 0, 255)},     {"green", Color::FromBytes(0, 128, 0)},
        {"grey", Color::FromBytes(128, 128, 128)},      {"gray", Color::FromBytes(128, 128, 128)},
        {"lightblue", Color::FromBytes(173, 216, 230)}, {"lime", Color::FromBytes(0, 255, 0)},
        {"magenta", Color::FromBytes(255, 0, 255)},     {"maroon", Color::FromBytes(128, 0, 0)},
        {"navy", Color::FromBytes(0, 0, 128)},          {"olive", Color::FromBytes(128, 128, 0)},
        {"orange", Color::FromBytes(255, 165, 0)},      {"purple", Color::FromBytes(128, 0, 128)},
        {"red", Color::FromBytes(255, 0, 0)},           {"silver", Color::FromBytes(192, 192, 192)},
        {"teal", Color::FromBytes(0, 128, 128)},        {"white", Color::FromBytes(255, 255, 255)},
        {"yellow", Color::FromBytes(255, 255, 0)},
    };
    std::string name = Lower(value);
    for (const auto& [n, c] : kNames)
        if (name == n) return c;
    return std::nullopt;
}

// Yields one run even for empty text, where ParseRichText returns no runs at all.
std::vector<TextRun> PlainText(const std::string& text, Color baseColor, float baseSize) {
    return {TextRun{DecodeUtf8(text), baseColor, baseSize}};
}

std::vector<TextRun> ParseRichText(const std::string& text, Color baseColor, float baseSize) {
    std::vector<OpenTag> open;
    std::vector<TextRun> runs;
    auto style = [&]() {
        TextRun run{{}, baseColor, baseSize};
        // Going from the oldest tag to the newest lets later ones overwrite earlier ones. In
        // "<size=20>a<size=30>b</size>c", b gets 30 and c is back at 20.
        for (const OpenTag& t : open) {
            if (t.kind == TagKind::Color) run.color = t.color;
            if (t.kind == TagKind::Size) run.size = t.size;
            if (t.kind == TagKind::Bold) run.bold = true;
            if (t.kind == TagKind::Italic) run.italic = true;
        }
        return run;
    };
    std::string pending;  // UTF-8 text in the current style
    // Must run before the list of open tags changes, since style() reads the list as it stands at
    // that moment.
    auto flush = [&]() {
        if (pending.empty()) return;
        TextRun run = style();
        run.text = DecodeUtf8(pending);
        pending.clear();
        // Joins neighbours of equal style, so "a<b></b>b" comes out as the single run "ab".
        if (!runs.empty() && runs.back().color == run.color && runs.back().size == run.size &&
            runs.back().bold == run.bold && runs.back().italic == run.italic)
            runs.back().text += run.text;
        else runs.push_back(std::move(run));
    };

    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i + 1);
            std::size_t nextOpen = text.find('<', i + 1);
            // A '<' that meets another '<' before any '>' is literal. In "1 < 2 <b>x</b>" the
            // first one stays as text and the bold tag still works.
            if (close != std::string::npos && (nextOpen == std::string::npos || close < nextOpen)) {
                if (auto tag = ParseTag(text.substr(i + 1, close - i - 1))) {
                    bool applied = true;
                    if (tag->closing) {
                        // The search from the back finds the innermost tag of this kind even when
                        // other kinds were opened after it, so "<b><i>x</b>y</i>" leaves y italic.
                        auto innermost = std::find_if(open.rbegin(), open.rend(),
                                                      [&](const OpenTag& t) { return t.kind == tag->kind; });
                        applied = innermost != open.rend();
                        if (applied) {
                            flush();
                            // A reverse iterator's base() points one element past the one it
                            // refers to, so stepping on once before base() lands on the tag to
                            // erase.
                            open.erase(std::next(innermost).base());
                        }
                    } else {
                        flush();
                        open.push_back({tag->kind, tag->color, tag->size});
                    }
                    if (applied) {
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        // Copying byte by byte is sound because '<' and '>' do not occur inside multi-byte UTF-8
        // sequences, so a flush cannot split a character.
        pending.push_back(text[i]);
        ++i;
    }
    flush();
    return runs;
}

}  // namespace platform
