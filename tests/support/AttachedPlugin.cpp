#include "support/AttachedPlugin.h"

#include "Standin.h"

#include <dlfcn.h>

AttachedPluginTest::AttachedPluginTest()
{
    Standin::Reset();
    Standin::SetCurrentDir(folder.Root().string());
}

AttachedPluginTest::~AttachedPluginTest()
{
    loader.Detach();
    Standin::Reset();
}

void AttachedPluginTest::Attach() { loader.Attach(QUILLMOOR_PLUGIN_PATH); }

void AttachedPluginTest::Detach() { loader.Detach(); }

int AttachedPluginTest::CallEntry(unsigned long reason)
{
    // RTLD_NOLOAD gives a handle only if the library is already loaded; the reference it adds is
    // given back by dlclose below.
    void* handle = dlopen(QUILLMOOR_PLUGIN_PATH, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) {
        ADD_FAILURE() << "the plug-in is not loaded";
        return -1;
    }
    using EntryPoint = int (*)(void*, unsigned long, void*);
    auto entry = reinterpret_cast<EntryPoint>(dlsym(handle, "DllMain"));
    const int result = entry(handle, reason, nullptr);
    dlclose(handle);
    return result;
}
