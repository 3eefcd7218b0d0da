#pragma once

#include "AsaApi/FString.h"

#include <string>
#include <string_view>

// A file path from the operating system's bytes, taken as UTF-8, as the host's
// 16-bit text: characters above U+FFFF become surrogate pairs, and each byte
// that does not belong to a well-formed UTF-8 sequence becomes U+FFFD, so a
// name in some other encoding still gives a text of the same shape.
std::basic_string<TCHAR> HostTextOfPath(std::string_view bytes);
