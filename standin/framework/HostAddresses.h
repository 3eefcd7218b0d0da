#pragma once

// What the rest of the stand-in framework needs of the lookup by name.
namespace Standin {

// Makes every name that ForgetHostName made unknown known again.
void ForgetNoHostNames();

} // namespace Standin
