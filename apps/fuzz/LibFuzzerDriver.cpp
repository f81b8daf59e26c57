// libFuzzer target: each input is up to 64 driver lines (split on newlines) sent to one game that
// stays booted across inputs (relaunched when a line quits it). Built only with
// -DZENTHARO_LIBFUZZER=ON and clang (docs/fuzzing.md).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/app/SimDriver.h"

namespace {

zentharo::SimDriver& Driver() {
    static std::unique_ptr<zentharo::SimDriver> driver;
    if (!driver || driver->quitRequested()) {
        zentharo::SimOptions options;
        options.store = {50, 1};
        driver = std::make_unique<zentharo::SimDriver>(options);
        driver->Execute({{"cmd", "boot"}});
    }
    return *driver;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (int n = 0; n < 64 && !input.empty(); ++n) {
        const size_t end = input.find('\n');
        Driver().HandleLine(input.substr(0, end));
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + 1);
    }
    return 0;
}
