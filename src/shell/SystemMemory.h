#pragma once

#include <QString>

#include <cstdint>

namespace kovrin {

// The machine's memory as the about box shows it.
struct SystemMemory
{
    std::uint64_t totalBytes = 0;
    int loadPercent = 0; // memory in use, 0 to 100

    static SystemMemory Read();
    // Total physical memory in kilobytes with thousands separators: "16,318,196 KB".
    QString physicalText() const;
    // "37 %".
    QString loadText() const;
};

} // namespace kovrin
