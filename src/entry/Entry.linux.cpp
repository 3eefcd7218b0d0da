// Linux has no attach notification: the stand-in's loader looks this function
// up by name and calls it with the reasons that Windows would deliver.
#if !defined(_WIN32)
#include "entry/Entry.h"
#include "base/Compiler.h"

extern "C" QUILLMOOR_EXPORTED int DllMain(void* /*instance*/, unsigned long reason, void* /*reserved*/)
{
    OnLibraryNotification(reason);
    return 1;
}
#endif
