#pragma once
// Loads the test-only stand-in for glossa through the client, in the state the library has
// right after loading, with the Polish interface texts as its resource module.
#include "foundation/guiglossa.h"
#include "platform/os/resources.h"

#include <QString>

#include <dlfcn.h>
#include <gtest/gtest.h>

inline QString StubGlossaPath() { return QStringLiteral(QM_STUB_GLOSSA_DIR "/libglossa.so"); }
inline QString IncompleteStubGlossaPath() { return QStringLiteral(QM_STUB_GLOSSA_INCOMPLETE_DIR "/libglossa.so"); }

inline void ResetStubGlossa()
{
    void* handle = ::dlopen(QM_STUB_GLOSSA_DIR "/libglossa.so", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    auto reset = reinterpret_cast<void (*)()>(::dlsym(handle, "StubGlossa_Reset"));
    ASSERT_NE(reset, nullptr);
    reset();
    ::dlclose(handle);
}

class StubGlossaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Guiglossa::InitGUIGlossa(StubGlossaPath());
        ResetStubGlossa();
        Guiglossa::Glossa().QDX_SetResourceModule(Platform::FindResourceModule(QStringLiteral("qmlangtest")));
    }
    void TearDown() override { Guiglossa::FreeGUIGlossa(); }
};
