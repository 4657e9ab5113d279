#pragma once
// Special functions of the expression parser, each by its own short numeric method so that
// results match the values the system has always computed. Each returns false when the
// argument is outside its domain or the result is not a finite double.
namespace mathparser {

bool Erf(double a, double& out);
bool Gamma(double a, double& out);
bool Gammaln(double a, double& out);
bool Digamma(double a, double& out);
bool Zeta(double a, double& out);
bool Ei(double a, double& out);
bool Beta(double a, double b, double& out);

} // namespace mathparser
