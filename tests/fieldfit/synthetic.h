// Seeded synthetic magnetometer data for the calibration tests and benchmark.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace synthetic {

struct Distortion {
    double a[3][3];   // soft-iron distortion applied to the undistorted field
    double offset[3]; // hard-iron offset, raw units
};

// Points of a sphere of the given radius, directions uniform over the sphere,
// distorted, shifted, with Gaussian noise of `noise` raw units per axis added
// after the distortion, rounded to the nearest integer: x, y, z triples.
inline std::vector<int32_t> ellipsoidSamples(int count, double radius, const Distortion &d,
                                             double noise, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> unit(0.0, 1.0);
    std::normal_distribution<double> jitter(0.0, noise > 0.0 ? noise : 1.0);
    std::vector<int32_t> out;
    out.reserve(size_t(count) * 3);
    for (int i = 0; i < count; ++i) {
        double u[3];
        double len = 0.0;
        do {
            for (double &c : u)
                c = unit(rng);
            len = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
        } while (len < 1e-9);
        for (int r = 0; r < 3; ++r) {
            double v = d.offset[r];
            for (int c = 0; c < 3; ++c)
                v += d.a[r][c] * radius * u[c] / len;
            if (noise > 0.0)
                v += jitter(rng);
            out.push_back(int32_t(std::lround(v)));
        }
    }
    return out;
}

inline Distortion identityAt(double ox, double oy, double oz)
{
    return Distortion{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {ox, oy, oz}};
}

} // namespace synthetic
