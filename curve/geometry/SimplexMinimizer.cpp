#include "curve/geometry/SimplexMinimizer.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_multimin.h>

#include <memory>

namespace curve {

namespace {

double evaluate(const gsl_vector* v, void* params)
{
    const auto* cost = static_cast<const SimplexMinimizer::Cost*>(params);
    return (*cost)(gsl_vector_const_ptr(v, 0));
}

struct VectorFree {
    void operator()(gsl_vector* v) const { gsl_vector_free(v); }
};
struct MinimizerFree {
    void operator()(gsl_multimin_fminimizer* m) const { gsl_multimin_fminimizer_free(m); }
};

} // namespace

SimplexMinimizer::Result SimplexMinimizer::minimise(const std::vector<double>& start,
                                                    const std::vector<double>& steps) const
{
    gsl_set_error_handler_off();
    Result result;
    result.x = start;
    const size_t n = start.size();
    if (n == 0 || steps.size() != n)
        return result;
    std::unique_ptr<gsl_vector, VectorFree> x(gsl_vector_alloc(n));
    std::unique_ptr<gsl_vector, VectorFree> ss(gsl_vector_alloc(n));
    std::unique_ptr<gsl_multimin_fminimizer, MinimizerFree> m(
        gsl_multimin_fminimizer_alloc(gsl_multimin_fminimizer_nmsimplex, n));
    if (!x || !ss || !m)
        return result;
    for (size_t i = 0; i < n; ++i) {
        gsl_vector_set(x.get(), i, start[i]);
        gsl_vector_set(ss.get(), i, steps[i]);
    }
    gsl_multimin_function f {&evaluate, n, const_cast<Cost*>(&cost_)};
    if (gsl_multimin_fminimizer_set(m.get(), &f, x.get(), ss.get()) != GSL_SUCCESS)
        return result;

    double previousSize = 1;
    result.stop = Stop::IterationLimit;
    for (int iteration = 1; iteration <= maxIterations_; ++iteration) {
        result.iterations = iteration;
        const int status = gsl_multimin_fminimizer_iterate(m.get());
        if (status != GSL_SUCCESS) {
            result.status = status;
            result.stop = Stop::StatusBreak;
            break;
        }
        const double size = gsl_multimin_fminimizer_size(m.get());
        if (progress_)
            progress_(iteration, gsl_vector_const_ptr(m->x, 0), size);
        if (size < tolerance_ && previousSize < tolerance_) {
            result.stop = Stop::Converged;
            break;
        }
        previousSize = size;
    }
    result.size = gsl_multimin_fminimizer_size(m.get());
    for (size_t i = 0; i < n; ++i)
        result.x[i] = gsl_vector_get(m->x, i);
    return result;
}

} // namespace curve
