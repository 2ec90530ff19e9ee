// The product library exports every native of the boundary tables, JNI_OnLoad, and nothing else: Java
// binds natives lazily, at their first call, so a missing or misspelled export would otherwise show
// only when Java calls it, and any other export is a door into the product that no table accounts for.
// The desktop host's natives live in a library of their own.

#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "BuildSettings.h"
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
        if (address == nullptr || !isStub(address)) {
            continue;
        }
        ++stubs;
        stubNames += std::string(" ") + e.simpleName + "." + e.method;
    }
    EXPECT_EQ(symbols.size(), 224u);
    std::printf("natives with only the generated stub: %zu of %zu:%s\n", stubs, symbols.size(),
                stubNames.c_str());
    RecordProperty("stubbed_natives", static_cast<int>(stubs));
#ifdef PUZZLE_REQUIRE_NATIVE_BODIES
    EXPECT_EQ(stubs, 0u) << "natives without an entry point:" << stubNames;
#endif
}

TEST(JniExports, TheLibraryEntryPointIsExportedAndTheEnginesHookIsNot) {
    ASSERT_NE(product(), nullptr) << dlerror();
    EXPECT_NE(dlsym(product(), "JNI_OnLoad"), nullptr);
    // The engine inside the library calls its creation hook; nothing outside does.
    EXPECT_EQ(dlsym(product(), "engineAppCreateHook"), nullptr);
}

std::string readFile(const std::string& path) {
    std::string bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[1 << 16];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
            bytes.append(buffer, n);
        }
        std::fclose(file);
    }
    return bytes;
}

// The names a shared library exports, read from the file itself: the defined symbols of its dynamic
// symbol table that another object can bind to (global, weak or unique, of any type), as
// `nm -D --defined-only` lists them. With onlyFunctions, the functions alone: what any Java class could
// bind a native to.
std::vector<std::string> exportedSymbols(const std::string& path, bool onlyFunctions) {
    const std::string bytes = readFile(path);
    std::vector<std::string> names;
    if (bytes.size() < sizeof(ElfW(Ehdr))) {
        ADD_FAILURE() << path << " is not an ELF file";
        return names;
    }
    ElfW(Ehdr) header;
    std::memcpy(&header, bytes.data(), sizeof header);
    auto section = [&](size_t index) {
        ElfW(Shdr) s{};
        const size_t at = header.e_shoff + index * header.e_shentsize;
        if (at + sizeof s <= bytes.size()) {
            std::memcpy(&s, bytes.data() + at, sizeof s);
        }
        return s;
    };
    for (size_t i = 0; i < header.e_shnum; ++i) {
        const ElfW(Shdr) symbols = section(i);
        if (symbols.sh_type != SHT_DYNSYM || symbols.sh_entsize == 0) {
            continue;
        }
        const ElfW(Shdr) strings = section(symbols.sh_link);
        for (size_t at = symbols.sh_offset; at + sizeof(ElfW(Sym)) <= symbols.sh_offset + symbols.sh_size;
             at += symbols.sh_entsize) {
            ElfW(Sym) symbol;
            std::memcpy(&symbol, bytes.data() + at, sizeof symbol);
            const int bind = ELF64_ST_BIND(symbol.st_info);
            if (symbol.st_shndx == SHN_UNDEF ||
                (onlyFunctions && ELF64_ST_TYPE(symbol.st_info) != STT_FUNC) ||
                (bind != STB_GLOBAL && bind != STB_WEAK && bind != STB_GNU_UNIQUE) ||
                strings.sh_offset + symbol.st_name >= bytes.size()) {
                continue;
            }
            names.emplace_back(bytes.c_str() + strings.sh_offset + symbol.st_name);
        }
    }
    return names;
}

std::vector<std::string> exportedNatives(const std::string& path) {
    std::vector<std::string> natives;
    for (const std::string& name : exportedSymbols(path, true)) {
        if (name.rfind("Java_", 0) == 0) {
            natives.push_back(name);
        }
    }
    std::sort(natives.begin(), natives.end());
    return natives;
}

TEST(JniExports, TheProductExportsTheNativesOfItsTablesAndJniOnLoadAndNothingElse) {
    std::set<std::string> listed = {"JNI_OnLoad"};
    for (const harness::BoundaryEntry& e : harness::kBoundary) {
        if (e.kind == harness::BoundaryKind::Native) {
            listed.insert(e.symbol);
        }
    }
    const std::vector<std::string> exported = exportedSymbols(PUZZLE_PRODUCT_PATH, false);
    ASSERT_FALSE(exported.empty());
    std::set<std::string> seen;
    for (const std::string& name : exported) {
        EXPECT_EQ(listed.count(name), 1u) << "the product exports what no table lists: " << name;
        seen.insert(name);
    }
    for (const std::string& name : listed) {
        EXPECT_EQ(seen.count(name), 1u) << "the product does not export " << name;
    }
    EXPECT_EQ(exported.size(), listed.size());
}

TEST(JniExports, TheDesktopHostsNativesLiveApartAndNeverHandOutTheScramblerKey) {
    const std::vector<std::string> exported = exportedNatives(PUZZLE_HOST_LIBRARY_PATH);
    ASSERT_FALSE(exported.empty());
    for (const std::string& name : exported) {
        EXPECT_EQ(name.rfind("Java_puzzle_harness_EngineHost_", 0), 0u) << name;
    }
    // The host's library holds no copy of the key, so none of its natives can answer with it.
    const std::string bytes = readFile(PUZZLE_HOST_LIBRARY_PATH);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find(buildsettings::kS3EncryptedResKey), std::string::npos);
}

}  // namespace
