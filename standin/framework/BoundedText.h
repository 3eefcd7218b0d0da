#pragma once

#include "AsaApi/HostExport.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Standin {

// The most the stand-in prints of a text it did not write itself, an
// exception's or the operator's file, on one line: the plug-in's own log lines
// stop at the same length, so the stand-in never says more than the plug-in.
inline constexpr std::size_t kQuotedTextLimit = 1024;

// `text` as it is when it fits in kQuotedTextLimit bytes; otherwise its start,
// cut where no UTF-8 character is split, and a mark that says how much was
// left out, as the plug-in marks its own cut lines.
ASAAPI_API std::string BoundedText(std::string_view text);

} // namespace Standin
