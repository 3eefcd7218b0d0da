/*
 * Reads typed values out of one JSON object and turns each mistake in it into a ScenarioError that
 * names file, place and field. The constructor checks the object's shape and member names once,
 * before any value is read. The typed readers then go through Required, and the optional ones
 * first ask Has, so a value that is present with the wrong type fails in both. The JSON object is
 * held by reference and must outlive the reader.
 */
#include "ObjectFields.h"

#include "ScenarioError.h"
#include "spelling/ProbableName.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// The static value outlives the call, so Raw can hand out a reference even for an absent member.
const nlohmann::json& NullValue()
{
    static const nlohmann::json null;
    return null;
}

} // namespace

std::string DescribeType(const nlohmann::json& value)
{
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::boolean:
        return "a boolean";
    case nlohmann::json::value_t::string:
        return "a string";
    // The library stores integers as signed or unsigned; for the user both are just an integer.
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
        return "an integer";
    case nlohmann::json::value_t::number_float:
        return "a number with a fraction";
    case nlohmann::json::value_t::array:
        return "an array";
    case nlohmann::json::value_t::object:
        return "an object";
    default:
        return "a value of another kind";
    }
}

ObjectFields::ObjectFields(const nlohmann::json& value, std::string fileName, std::string where,
                           std::vector<std::string> known)
        : object(value), file(std::move(fileName)), place(std::move(where)), members(std::move(known))
{
    // The messages use the members file and place, because the constructor's parameters have been
    // moved from by now.
    if (!object.is_object()) {
        throw ScenarioError(file + ": " + place + ": expected an object, got " + DescribeType(object));
    }
    RejectUnknown();
}

void ObjectFields::CheckDeclared(const std::string& field) const
{
    // This is a mistake in the calling code and not in the scenario file, hence logic_error and
    // not ScenarioError.
    if (std::find(members.begin(), members.end(), field) == members.end()) {
        throw std::logic_error("the reader of " + place + " reads \"" + field + "\" but does not list it");
    }
}

bool ObjectFields::Has(const std::string& field) const
{
    CheckDeclared(field);
    return object.contains(field);
}

void ObjectFields::Fail(const std::string& field, const std::string& problem) const
{
    throw ScenarioError(file + ": " + place + ": field \"" + field + "\": " + problem);
}

const nlohmann::json& ObjectFields::Required(const std::string& field)
{
    CheckDeclared(field);
    auto found = object.find(field);
    // Fail always throws, so the dereference below is reached only with a member that was found.
    if (found == object.end()) {
        Fail(field, "missing");
    }
    return *found;
}

const nlohmann::json& ObjectFields::Raw(const std::string& field)
{
    CheckDeclared(field);
    auto found = object.find(field);
    return found == object.end() ? NullValue() : *found;
}

std::string ObjectFields::String(const std::string& field)
{
    const nlohmann::json& value = Required(field);
    if (!value.is_string()) {
        Fail(field, "expected a string, got " + DescribeType(value));
    }
    return value.get<std::string>();
}

std::optional<std::string> ObjectFields::OptionalString(const std::string& field)
{
    // Only absence gives nullopt. A member that is present but null goes on to String and fails
    // there.
    if (!Has(field)) {
        return std::nullopt;
    }
    return String(field);
}

std::optional<std::string> ObjectFields::StringOrNull(const std::string& field, bool fallbackToNull)
{
    // Absence has to be settled before Required, which would report the member as missing.
    if (fallbackToNull && !Has(field)) {
        return std::nullopt;
    }
    const nlohmann::json& value = Required(field);
    if (value.is_null()) {
        return std::nullopt;
    }
    if (!value.is_string()) {
        Fail(field, "expected a string or null, got " + DescribeType(value));
    }
    return value.get<std::string>();
}

std::int32_t ObjectFields::Int32(const std::string& field)
{
    const nlohmann::json& value = Required(field);
    // This holds for signed and unsigned integers alike, but not for 3.0, which the library stores
    // as a floating-point number.
    if (!value.is_number_integer()) {
        Fail(field, "expected an integer, got " + DescribeType(value));
    }
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    // Unsigned values are compared as unsigned: 18446744073709551615 read as int64 would turn into
    // -1 and seem to fit. Signed values need both bounds checked.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest)
                          : value.get<std::int64_t>() >= lowest && value.get<std::int64_t>() <= highest;
    if (!fits) {
        Fail(field, "the integer " + value.dump() + " does not fit in 32 bits");
    }
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

std::int32_t ObjectFields::Int32Or(const std::string& field, std::int32_t fallback)
{
    if (!Has(field)) {
        return fallback;
    }
    return Int32(field);
}

bool ObjectFields::Bool(const std::string& field)
{
    const nlohmann::json& value = Required(field);
    if (!value.is_boolean()) {
        Fail(field, "expected true or false, got " + DescribeType(value));
    }
    return value.get<bool>();
}

float ObjectFields::Float(const std::string& field)
{
    const nlohmann::json& value = Required(field);
    // Integers are accepted as well, so 2 reads as 2.0f. A fraction such as 0.1 becomes the
    // nearest float.
    if (!value.is_number()) {
        Fail(field, "expected a number, got " + DescribeType(value));
    }
    const double number = value.get<double>();
    // Converting a double beyond the float range is undefined behaviour.
    if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        Fail(field, "the number " + value.dump() + " does not fit in a 32-bit float");
    }
    return static_cast<float>(number);
}

void ObjectFields::RejectUnknown() const
{
    // The library keeps members sorted by key, so with several unknown ones the first in that
    // order is reported, not the first in the file.
    for (const auto& member : object.items()) {
        if (std::find(members.begin(), members.end(), member.key()) != members.end()) {
            continue;
        }
        // A near match is offered alone; the full list of fields is built only when no known name
        // is close.
        if (const auto meant = ProbableName(member.key(), members)) {
            Fail(member.key(), "unknown field; did you mean \"" + *meant + "\"?");
        }
        std::string listed;
        for (const std::string& known : members) {
            listed += (listed.empty() ? "" : ", ") + known;
        }
        Fail(member.key(), "unknown field; the fields here are " + listed);
    }
}
