#pragma once

#include "AsaApi/FString.h"
#include "AsaApi/HostExport.h"

#include <string>

namespace Standin {

// UTF-8 form of a host text (unpaired surrogates become U+FFFD).
ASAAPI_API std::string ToUtf8(const FString& text);
ASAAPI_API std::string ToUtf8(const std::u16string& text);
ASAAPI_API std::u16string ToUtf16(const std::string& utf8);
// A host text from UTF-8.
ASAAPI_API FString MakeFString(const std::string& utf8);

} // namespace Standin
