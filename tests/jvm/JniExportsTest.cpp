// The product library exports every native of the boundary tables: Java binds natives lazily, at
// their first call, so a missing or misspelled export would otherwise show only when Java calls it.

#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>

#include <set>
#include <string>

#include "harness/JavaBoundaryTable.h"

namespace {

void* product() {
    static void* handle = dlopen(PUZZLE_PRODUCT_PATH, RTLD_NOW | RTLD_LOCAL);
    return handle;
}

// Whether the symbol resolves only to the generated weak stub.
bool isStub(void* address) {
    Dl_info info{};
    void* entry = nullptr;
    if (dladdr1(address, &info, &entry, RTLD_DL_SYMENT) == 0 || entry == nullptr) {
        return false;
    }
    const auto* symbol = static_cast<const ElfW(Sym)*>(entry);
    return ELF64_ST_BIND(symbol->st_info) == STB_WEAK;
}

TEST(JniExports, EveryNativeOfTheTablesIsExported) {
    ASSERT_NE(product(), nullptr) << dlerror();
    std::set<std::string> symbols;
    size_t stubs = 0;
    std::string stubNames;
    for (const harness::BoundaryEntry& e : harness::kBoundary) {
        if (e.kind != harness::BoundaryKind::Native) {
            continue;
        }
        EXPECT_TRUE(symbols.insert(e.symbol).second) << "two natives export " << e.symbol;
        void* address = dlsym(product(), e.symbol);
        EXPECT_NE(address, nullptr) << e.simpleName << "." << e.method << " is not exported as " << e.symbol;
        if (address != nullptr && isStub(address)) {
            ++stubs;
            stubNames += std::string(" ") + e.simpleName + "." + e.method;
        }
    }
    EXPECT_EQ(symbols.size(), 224u);
    // Informational until every entry point is written: the natives still answered by their stub.
    std::printf("natives with only the generated stub: %zu of %zu\n", stubs, symbols.size());
    RecordProperty("stubbed_natives", static_cast<int>(stubs));
#ifdef PUZZLE_REQUIRE_NATIVE_BODIES
    EXPECT_EQ(stubs, 0u) << "natives without an entry point:" << stubNames;
#endif
}

TEST(JniExports, LibraryEntryPointsAreExported) {
    ASSERT_NE(product(), nullptr) << dlerror();
    for (const char* name : {"JNI_OnLoad", "engineAppCreateHook"}) {
        EXPECT_NE(dlsym(product(), name), nullptr) << name;
    }
}

}  // namespace
