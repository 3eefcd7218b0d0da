#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Typed access to the members of one JSON object in a scenario file. Every
// error it raises reads "<file>: <place>: field "<name>": <problem>", so a user
// can find the mistake without a debugger.
class ObjectFields {
public:
    // `place` says where the object is, for example "step 3 (use)" or
    // "world.items[2]"; `members` are all the members it may have. Fails when
    // `object` is not a JSON object, and then on a member not in `members`,
    // with the one it was probably meant to be, before anything else: a
    // misspelt member is the mistake, not the member it leaves missing.
    ObjectFields(const nlohmann::json& object, std::string file, std::string place, std::vector<std::string> members);

    bool Has(const std::string& field) const;
    std::string String(const std::string& field);
    std::optional<std::string> OptionalString(const std::string& field);
    // A string or null; the member must be present unless `fallbackToNull`.
    std::optional<std::string> StringOrNull(const std::string& field, bool fallbackToNull = false);
    std::int32_t Int32(const std::string& field);
    std::int32_t Int32Or(const std::string& field, std::int32_t fallback);
    bool Bool(const std::string& field);
    // A number that fits a 32-bit float.
    float Float(const std::string& field);
    // The member as it is, for the caller to check; null when absent.
    const nlohmann::json& Raw(const std::string& field);

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;
    const std::string& File() const { return file; }
    const std::string& Place() const { return place; }

private:
    const nlohmann::json& Required(const std::string& field);
    // Every member read must be one of `members`: a reader that asks for
    // another has a list out of date, which would let that member be reported
    // as unknown.
    void CheckDeclared(const std::string& field) const;
    void RejectUnknown() const;

    const nlohmann::json& object;
    std::string file;
    std::string place;
    std::vector<std::string> members;
};

// "a string", "an integer", "null" and so on, for error messages.
std::string DescribeType(const nlohmann::json& value);
