// The PDN files other programs and sites wrote, read where they lie: never copied here.
#pragma once

#include <filesystem>

#ifndef ZORVIN_PDN_SAMPLES
#define ZORVIN_PDN_SAMPLES ""
#endif

// Their folder, or an empty path when it is absent (set ZORVIN_PDN_SAMPLES when configuring).
inline std::filesystem::path PdnSamplesFolder()
{
    const std::filesystem::path folder = ZORVIN_PDN_SAMPLES;
    return !folder.empty() && std::filesystem::is_directory(folder) ? folder : std::filesystem::path();
}
