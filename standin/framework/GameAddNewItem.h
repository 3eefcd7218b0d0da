#pragma once

namespace Standin {

// The game's "UPrimalItem.AddNewItem", in the shape of the game build whose host
// names the stand-in hosts.
void* GameAddNewItemAddress();

} // namespace Standin
