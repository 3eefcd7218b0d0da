// import-calls: reads the framework functions a Windows build of the plug-in
// imports, one demangled MinGW name per line ("FString::AppendChars(wchar_t
// const*, int)"), and writes a C++ file that uses each of them, through the
// framework's interface headers, with exactly those parameter types. Compiled
// by clang in MSVC mode, that file references each function under the
// decorated name MSVC gives our declaration of it (tests/abi/CheckImports.sh).
//
//   import-calls < DEMANGLED_NAMES > USES.cpp
//
// Exit status: 0 every name was understood, 1 a name is not a function (a
// class-wide import brings vtables or type information), printed on standard
// error.
#include <iostream>
#include <string>
#include <vector>

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The MinGW spellings of the standard library's types, as source code names them.
std::string AsSource(std::string text)
{
    ReplaceAll(text, "[abi:cxx11]", "");
    ReplaceAll(text, "std::__cxx11::", "std::");
    ReplaceAll(text, "std::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string");
    ReplaceAll(text, "std::basic_string<wchar_t, std::char_traits<wchar_t>, std::allocator<wchar_t> >", "std::wstring");
    return text;
}

// Splits `text` at the commas outside any brackets.
std::vector<std::string> SplitTopLevel(const std::string& text)
{
    std::vector<std::string> parts;
    int depth = 0;
    std::string part;
    for (char c : text) {
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        }
        if (c == ',' && depth == 0) {
            parts.push_back(part);
            part.clear();
            continue;
        }
        if (!(part.empty() && c == ' ')) {
            part += c;
        }
    }
    if (!part.empty()) {
        parts.push_back(part);
    }
    return parts;
}

struct Signature {
    std::string qualifiedName; // "FString::AppendChars"
    std::vector<std::string> parameters;
};

bool Parse(const std::string& line, Signature& signature)
{
    const std::string text = AsSource(line);
    const std::size_t open = text.find('(');
    const std::size_t close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return false;
    }
    signature.qualifiedName = text.substr(0, open);
    const std::string parameters = text.substr(open + 1, close - open - 1);
    if (parameters != "void") {
        signature.parameters = SplitTopLevel(parameters);
    }
    return true;
}

std::string TemplateArguments(const std::vector<std::string>& parameters)
{
    std::string arguments;
    for (const std::string& parameter : parameters) {
        arguments += (arguments.empty() ? "" : ", ") + parameter;
    }
    return arguments;
}

std::string CallArguments(const std::vector<std::string>& parameters)
{
    std::string arguments;
    for (const std::string& parameter : parameters) {
        arguments += (arguments.empty() ? "" : ", ") + ("Value<" + parameter + ">()");
    }
    return arguments;
}

// A constructor names its class twice: "FString::FString".
bool IsConstructor(const std::string& qualifiedName, std::string& className)
{
    const std::size_t last = qualifiedName.rfind("::");
    if (last == std::string::npos) {
        return false;
    }
    className = qualifiedName.substr(0, last);
    const std::size_t previous = className.rfind("::");
    const std::string classBase = previous == std::string::npos ? className : className.substr(previous + 2);
    return qualifiedName.substr(last + 2) == classBase;
}

constexpr const char* kPrologue = R"(// Written by import-calls: one use of each framework function the plug-in imports.
#include "AsaApi/AsaApi.h"

namespace {

template <class T> struct WithoutReference { using Type = T; };
template <class T> struct WithoutReference<T&> { using Type = T; };
template <class T> struct WithoutReference<T&&> { using Type = T; };

// A value of type T for a call that is compiled, never run.
template <class T>
T&& Value()
{
    return static_cast<T&&>(*static_cast<typename WithoutReference<T>::Type*>(nullptr));
}

// Takes the address of the overload with exactly these parameters: a free or
// static function, or a member function of either constness.
template <class... Parameters, class Result>
void Use(Result (*function)(Parameters...)) { (void)function; }
template <class... Parameters, class Result, class Class>
void Use(Result (Class::*function)(Parameters...)) { (void)function; }
template <class... Parameters, class Result, class Class>
void Use(Result (Class::*function)(Parameters...) const) { (void)function; }

} // namespace

)";

} // namespace

int main()
{
    std::cout << kPrologue;
    int status = 0;
    int index = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) {
            continue;
        }
        Signature signature;
        if (!Parse(line, signature)) {
            std::cerr << "import-calls: the plug-in imports '" << line
                      << "', which is not a function: import no class as a whole\n";
            status = 1;
            continue;
        }
        std::cout << "// " << line << '\n' << "void Use" << index++ << "()\n{\n";
        std::string className;
        const std::size_t last = signature.qualifiedName.rfind("::");
        if (last != std::string::npos && signature.qualifiedName.compare(last + 2, 1, "~") == 0) {
            className = signature.qualifiedName.substr(0, last);
            std::cout << "    Value<" << className << "&>()." << signature.qualifiedName.substr(last + 2) << "();\n";
        } else if (IsConstructor(signature.qualifiedName, className)) {
            std::cout << "    " << className << " value(" << CallArguments(signature.parameters) << ");\n";
        } else {
            std::cout << "    Use<" << TemplateArguments(signature.parameters) << ">(&" << signature.qualifiedName
                      << ");\n";
        }
        std::cout << "}\n\n";
    }
    return status;
}
