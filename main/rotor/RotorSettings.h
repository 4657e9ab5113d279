#pragma once
// The checks of the rotor module's settings (profile comparison tolerance and the two filter
// cut-offs): which field is refused first and which warnings the accepted values call for.
// Qt-free; the settings dialog evaluates its fields and asks here.
#include <optional>

namespace rotor {

inline constexpr double kRotorDefaultFindNoms = 0.33;
inline constexpr double kRotorDefaultFilterProfile = 1;
inline constexpr double kRotorDefaultFilterLead = 100;

inline constexpr const char* kRotorProfileFilterWarning =
    "WARNING : The profile will be filtered strongly (your setting is above 5 mm)!";
inline constexpr const char* kRotorLeadFilterWarning =
    "WARNING : The lead will be filtered strongly (your setting is under 30 Hz)!";

enum class RotorSettingsField { None, FindNoms, FilterProfile, FilterLead };

struct RotorSettingsVerdict {
    // The first field that is no number, in the order FindNoms, FilterProfile, FilterLead,
    // with the key of its message ("G25" for FindNoms, "G35" for the filters).
    RotorSettingsField refused = RotorSettingsField::None;
    const char* messageKey = nullptr;
    bool profileWarning = false;   // profile cut-off above 5 mm
    bool leadWarning = false;      // lead cut-off under 30 per turn
};

// An empty optional is a field whose text does not evaluate.
RotorSettingsVerdict CheckRotorSettings(std::optional<double> findNoms, std::optional<double> filterProfile,
                                        std::optional<double> filterLead);

} // namespace rotor
