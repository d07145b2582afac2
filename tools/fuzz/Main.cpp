// zemikon-fuzz TARGET [libFuzzer's options]

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/scene/Engine.h"
#include "fuzz/Targets.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*callback)(const std::uint8_t*, std::size_t));
extern "C" void __wrap___sanitizer_cov_trace_pc();

namespace {

const FuzzTarget* s_target = nullptr;
std::string s_folder;

int Feed(const std::uint8_t* data, std::size_t size) {
    // libFuzzer gives up when it sees no coverage at all, as it would in a build without the hooks.
    __wrap___sanitizer_cov_trace_pc();
    s_target->feed({reinterpret_cast<const char*>(data), size});
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto target = std::ranges::find(FuzzTargets(), argc > 1 ? argv[1] : "", &FuzzTarget::name);
    if (target == FuzzTargets().end()) {
        for (const FuzzTarget& known : FuzzTargets())
            fmt::print("{}\n", known.name);
        return argc > 1;
    }
    s_target = &*target;

    s_folder = std::filesystem::temp_directory_path() / "zemikon-fuzz-XXXXXX";
    if (!mkdtemp(s_folder.data()))
        return 1;
    std::atexit([] { std::filesystem::remove_all(s_folder); });
    // The driver below ends the process itself, so the engine is never shut down.
    const Engine engine({.dataFolder = s_folder + "/data"});

    std::string corpus = s_folder + "/corpus";
    for (int number = 0; const std::string& seed : target->seeds()) {
        if (!Files::WriteAtomically(fmt::format("{}/seed{}", corpus, number++), seed))
            return 1;
    }
    argv[1] = corpus.data();
    return LLVMFuzzerRunDriver(&argc, &argv, Feed);
}
