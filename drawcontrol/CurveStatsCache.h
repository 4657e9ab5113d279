#pragma once
// The statistics of referenced curves that form dimensions show (deviation extremes, excesses
// over the tolerances, length, mean and spread), kept per element until its points or the
// fields the statistics read change, so a redraw of an unchanged drawing does not walk every
// point of every measured curve again.
#include "ElementMeasures.h"
#include "PlotwerkExport.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <unordered_map>

namespace plotwerk {

class PSeq;

struct CurveStats {
    bool hasPoints = false;
    measures::DeviationExtremes extremes;   // only with points
    double SupUT = 0, InfLT = 0;            // largest excesses, 0 when none
    double perimeter = 0, mean = 0, sigma = 0;
};

class PLOTWERK_EXPORT CurveStatsCache {
public:
    const CurveStats& of(const std::shared_ptr<const PSeq>& element);
    // How often statistics were computed rather than taken from the cache.
    int computations() const { return computations_; }

private:
    struct Key {
        quint64 revision = 0;
        QString type;
        bool closed = false, useGenTols = false;
        double UT = 0, LT = 0;
        bool operator==(const Key& o) const;
    };
    struct Entry {
        std::weak_ptr<const PSeq> element;
        Key key;
        CurveStats stats;
    };
    static Key keyOf(const PSeq& e);
    static CurveStats compute(const PSeq& e);
    void dropGone();

    std::unordered_map<const PSeq*, Entry> entries_;
    size_t sweepAt_ = 64;
    int computations_ = 0;
};

} // namespace plotwerk
