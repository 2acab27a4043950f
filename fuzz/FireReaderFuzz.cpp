// libFuzzer target: any bytes as a FIRE file. The validator must report, never crash, read out
// of bounds or overflow, whatever the file holds.
// Build: cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DKOVRIN_FUZZ=ON
//        -DKOVRIN_BUILD_UI=OFF -DKOVRIN_BUILD_TESTS=OFF -DKOVRIN_BUILD_BENCH=OFF
// Run:   build-fuzz/fuzz/fire_reader_fuzz tests/filing/data -max_total_time=60
#include "filing/FireReader.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);
    const kovrin::FireFileReport report = kovrin::CheckFireFile(buffer);
    // An empty file is a fault too: every input gives a verdict.
    if (size == 0 && report.Passed())
        __builtin_trap();
    return 0;
}
