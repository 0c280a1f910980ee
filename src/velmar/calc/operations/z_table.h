#pragma once

#include <array>

namespace velmar {

// Entry k: the z exceeded by k percent of the normal distribution, as the program has always
// listed it (not recomputed: a few entries differ from the rounded quantiles).
inline constexpr std::array<float, 51> ZTable = {
    2.58F, 2.33F, 2.05F, 1.88F, 1.75F, 1.64F, 1.56F, 1.48F, 1.40F, 1.34F,  //
    1.28F, 1.23F, 1.18F, 1.13F, 1.08F, 1.04F, 0.99F, 0.95F, 0.92F, 0.88F,  //
    0.84F, 0.81F, 0.77F, 0.74F, 0.71F, 0.67F, 0.64F, 0.61F, 0.58F, 0.55F,  //
    0.52F, 0.50F, 0.47F, 0.44F, 0.41F, 0.39F, 0.36F, 0.33F, 0.31F, 0.28F,  //
    0.25F, 0.23F, 0.20F, 0.18F, 0.15F, 0.13F, 0.10F, 0.08F, 0.05F, 0.03F,  //
    0.0F};

}  // namespace velmar
