// Reading and writing the match files' plain records: one compact JSON object, members in
// the record's order; a read fills the members present by name and refuses wrong types.
#pragma once

#include "base/JsonNesting.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace JsonRecord {

using Object = nlohmann::ordered_json;

// Throws std::runtime_error when the text is not one JSON object.
inline Object Parse(const std::string& text) {
    // Records are flat; a value nested without end is refused before it is parsed.
    if (JsonNesting::DeeperThan(text, JsonNesting::deepest)) {
        throw std::runtime_error("nested deeper than " + std::to_string(JsonNesting::deepest) + " levels");
    }
    Object object = Object::parse(text, nullptr, false);
    if (object.is_discarded()) {
        throw std::runtime_error("not valid JSON");
    }
    if (!object.is_object()) {
        throw std::runtime_error("not a JSON object");
    }
    return object;
}

// A value for an error message: a number, true or false as written, the length of a long
// string, and only the kind of an array or object.
inline std::string Described(const Object& value) {
    constexpr std::size_t longestShown = 40;
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.size() > longestShown) return "a string of " + std::to_string(text.size()) + " characters";
    }
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <typename Integer>
bool FitsIn(const Object& value) {
    if (!value.is_number_integer()) {
        return false;
    }
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<Integer>::max());
    }
    const auto number = value.get<std::int64_t>();
    return number >= static_cast<std::int64_t>(std::numeric_limits<Integer>::min()) &&
           number <= static_cast<std::int64_t>(std::numeric_limits<Integer>::max());
}

// Sets `field` from the member `name` when the object has it; throws std::runtime_error
// naming the member when its value does not fit the field.
template <typename Field>
void Read(const Object& object, const char* name, Field& field) {
    const auto member = object.find(name);
    if (member == object.end()) {
        return;
    }
    bool fits = false;
    if constexpr (std::is_same_v<Field, bool>) {
        fits = member->is_boolean();
    } else if constexpr (std::is_integral_v<Field>) {
        fits = FitsIn<Field>(*member);
    } else {
        fits = member->is_string();
    }
    if (!fits) {
        throw std::runtime_error(std::string("member \"") + name + "\" does not fit its field: " + Described(*member));
    }
    field = member->template get<Field>();
}

// A record names its members once, in file order, in a static `Members(record, visit)` that
// calls visit(name, member) for each; writing and reading both go through that one list.
template <typename Record>
std::string Write(const Record& record) {
    Object object;
    Record::Members(record, [&](const char* name, const auto& member) { object[name] = member; });
    return object.dump();
}

// Throws std::runtime_error as Parse and Read do.
template <typename Record>
Record ReadAs(const std::string& text) {
    const Object object = Parse(text);
    Record record;
    Record::Members(record, [&](const char* name, auto& member) { Read(object, name, member); });
    return record;
}

}  // namespace JsonRecord
