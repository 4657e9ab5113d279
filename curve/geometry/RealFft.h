#pragma once
// The real discrete Fourier transform of any length in about n log n, with the result in GSL's
// half-complex storage: position 0 the mean term, positions 2k - 1 and 2k the real and
// imaginary parts of harmonic k, and for even n position n - 1 the real term of harmonic n/2.
// Lengths whose prime factors are small go through GSL's mixed-radix real transforms; a
// length with a large prime factor (where those take time in proportion to n times that
// factor) goes through Bluestein's chirp transform over a power-of-two radix-2 transform.
#include <complex>
#include <cstddef>
#include <vector>

namespace curve {

class RealFft {
public:
    explicit RealFft(size_t n);
    ~RealFft();
    RealFft(const RealFft&) = delete;
    RealFft& operator=(const RealFft&) = delete;

    size_t size() const { return n_; }
    // True when the transform goes through the chirp way.
    bool usesChirp() const { return chirp_; }
    // False when the work storage could not be had (or n is 0).
    bool valid() const { return valid_; }

    // In place: n real values to their half-complex spectrum.
    bool forward(double* data);
    // In place: a half-complex spectrum back to n real values, divided by n.
    bool inverse(double* data);

    // The largest prime factor of n (1 for n < 2).
    static size_t largestPrimeFactor(size_t n);

private:
    using Complex = std::complex<double>;
    bool allocateMixedRadix();
    bool allocateChirp();
    // The full complex DFT of `x` (n values) by the chirp way; sign -1 forward, +1 backward
    // (without the division by n).
    void chirpTransform(std::vector<Complex>& x, int sign);

    size_t n_;
    bool chirp_ = false;
    bool valid_ = false;
    // Mixed-radix state.
    void* realTable_ = nullptr;
    void* halfTable_ = nullptr;
    void* work_ = nullptr;
    // Chirp state: w_k = exp(i pi k^2 / n), the transformed filter and the padded length.
    size_t m_ = 0;
    std::vector<Complex> w_;
    std::vector<double> filter_; // packed complex, m_ values
    std::vector<double> buffer_; // packed complex, m_ values
};

} // namespace curve
