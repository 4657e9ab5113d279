#include "curve/geometry/RealFft.h"

#include "curve/geometry/PlaneGeometry.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_fft_complex.h>
#include <gsl/gsl_fft_halfcomplex.h>
#include <gsl/gsl_fft_real.h>

namespace curve {

namespace {
// Above this prime factor the chirp way is faster than GSL's general-factor passes.
constexpr size_t kLargestMixedRadixFactor = 64;
} // namespace

size_t RealFft::largestPrimeFactor(size_t n)
{
    if (n < 2)
        return 1;
    size_t largest = 1;
    for (size_t f = 2; f * f <= n; ++f) {
        while (n % f == 0) {
            largest = f;
            n /= f;
        }
    }
    return n > 1 ? n : largest;
}

RealFft::RealFft(size_t n) : n_(n)
{
    gsl_set_error_handler_off();
    if (n_ == 0)
        return;
    chirp_ = largestPrimeFactor(n_) > kLargestMixedRadixFactor;
    valid_ = chirp_ ? allocateChirp() : allocateMixedRadix();
}

RealFft::~RealFft()
{
    if (realTable_)
        gsl_fft_real_wavetable_free(static_cast<gsl_fft_real_wavetable*>(realTable_));
    if (halfTable_)
        gsl_fft_halfcomplex_wavetable_free(static_cast<gsl_fft_halfcomplex_wavetable*>(halfTable_));
    if (work_)
        gsl_fft_real_workspace_free(static_cast<gsl_fft_real_workspace*>(work_));
}

bool RealFft::allocateMixedRadix()
{
    realTable_ = gsl_fft_real_wavetable_alloc(n_);
    halfTable_ = gsl_fft_halfcomplex_wavetable_alloc(n_);
    work_ = gsl_fft_real_workspace_alloc(n_);
    return realTable_ && halfTable_ && work_;
}

bool RealFft::allocateChirp()
{
    m_ = 1;
    while (m_ < 2 * n_ - 1)
        m_ *= 2;
    w_.resize(n_);
    const unsigned long long twoN = 2ULL * n_;
    for (size_t k = 0; k < n_; ++k) {
        // k^2 taken modulo 2n keeps the angle exact for long transforms.
        const unsigned long long kk = (static_cast<unsigned long long>(k) * k) % twoN;
        const double angle = kPi * static_cast<double>(kk) / static_cast<double>(n_);
        w_[k] = Complex(std::cos(angle), std::sin(angle));
    }
    filter_.assign(2 * m_, 0.0);
    for (size_t k = 0; k < n_; ++k) {
        filter_[2 * k] = w_[k].real();
        filter_[2 * k + 1] = w_[k].imag();
        if (k > 0) {
            filter_[2 * (m_ - k)] = w_[k].real();
            filter_[2 * (m_ - k) + 1] = w_[k].imag();
        }
    }
    buffer_.assign(2 * m_, 0.0);
    return gsl_fft_complex_radix2_forward(filter_.data(), 1, m_) == GSL_SUCCESS;
}

void RealFft::chirpTransform(std::vector<Complex>& x, int sign)
{
    // sum_j x_j exp(sign 2 pi i jk/n) = c_k sum_j (x_j c_j) conj(c_(k-j)) with c = conj(w) for
    // the forward sign; the backward sign runs through conjugates.
    const bool forwardSign = sign < 0;
    std::fill(buffer_.begin(), buffer_.end(), 0.0);
    for (size_t j = 0; j < n_; ++j) {
        const Complex xj = forwardSign ? x[j] : std::conj(x[j]);
        const Complex a = xj * std::conj(w_[j]);
        buffer_[2 * j] = a.real();
        buffer_[2 * j + 1] = a.imag();
    }
    gsl_fft_complex_radix2_forward(buffer_.data(), 1, m_);
    for (size_t k = 0; k < m_; ++k) {
        const Complex a(buffer_[2 * k], buffer_[2 * k + 1]);
        const Complex b(filter_[2 * k], filter_[2 * k + 1]);
        const Complex c = a * b;
        buffer_[2 * k] = c.real();
        buffer_[2 * k + 1] = c.imag();
    }
    gsl_fft_complex_radix2_inverse(buffer_.data(), 1, m_);
    for (size_t k = 0; k < n_; ++k) {
        const Complex c(buffer_[2 * k], buffer_[2 * k + 1]);
        const Complex X = c * std::conj(w_[k]);
        x[k] = forwardSign ? X : std::conj(X);
    }
}

bool RealFft::forward(double* data)
{
    if (!valid_)
        return false;
    if (!chirp_)
        return gsl_fft_real_transform(data, 1, n_, static_cast<gsl_fft_real_wavetable*>(realTable_),
                                      static_cast<gsl_fft_real_workspace*>(work_))
            == GSL_SUCCESS;
    std::vector<Complex> x(n_);
    for (size_t j = 0; j < n_; ++j)
        x[j] = Complex(data[j], 0.0);
    chirpTransform(x, -1);
    data[0] = x[0].real();
    for (size_t k = 1; 2 * k < n_; ++k) {
        data[2 * k - 1] = x[k].real();
        data[2 * k] = x[k].imag();
    }
    if (n_ % 2 == 0)
        data[n_ - 1] = x[n_ / 2].real();
    return true;
}

bool RealFft::inverse(double* data)
{
    if (!valid_)
        return false;
    if (!chirp_)
        return gsl_fft_halfcomplex_inverse(data, 1, n_, static_cast<gsl_fft_halfcomplex_wavetable*>(halfTable_),
                                           static_cast<gsl_fft_real_workspace*>(work_))
            == GSL_SUCCESS;
    // The full spectrum of a real sequence is conjugate-symmetric.
    std::vector<Complex> x(n_);
    x[0] = Complex(data[0], 0.0);
    for (size_t k = 1; 2 * k < n_; ++k) {
        x[k] = Complex(data[2 * k - 1], data[2 * k]);
        x[n_ - k] = std::conj(x[k]);
    }
    if (n_ % 2 == 0)
        x[n_ / 2] = Complex(data[n_ - 1], 0.0);
    chirpTransform(x, +1);
    const double scale = 1.0 / static_cast<double>(n_);
    for (size_t j = 0; j < n_; ++j)
        data[j] = x[j].real() * scale;
    return true;
}

} // namespace curve
