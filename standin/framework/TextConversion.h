#pragma once

#include "AsaApi/FString.h"
#include "AsaApi/HostExport.h"

#include <string>

namespace Standin {

// UTF-8 form of a host text; each surrogate without its partner becomes U+FFFD.
ASAAPI_API std::string ToUtf8(const FString& text);
ASAAPI_API std::string ToUtf8(const std::u16string& text);
// UTF-16 form of UTF-8 text; each byte that does not belong to a well-formed
// sequence becomes U+FFFD: a stray byte, and every byte of a sequence that is
// cut short, overlong, a surrogate or above U+10FFFF.
ASAAPI_API std::u16string ToUtf16(const std::string& text);
// A host text from UTF-8, read as ToUtf16 reads it.
ASAAPI_API FString MakeFString(const std::string& text);

} // namespace Standin
