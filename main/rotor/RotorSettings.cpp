#include "rotor/RotorSettings.h"

namespace rotor {

RotorSettingsVerdict CheckRotorSettings(std::optional<double> findNoms, std::optional<double> filterProfile,
                                        std::optional<double> filterLead)
{
    RotorSettingsVerdict v;
    if (!findNoms) {
        v.refused = RotorSettingsField::FindNoms;
        v.messageKey = "G25";
    } else if (!filterProfile) {
        v.refused = RotorSettingsField::FilterProfile;
        v.messageKey = "G35";
    } else if (!filterLead) {
        v.refused = RotorSettingsField::FilterLead;
        v.messageKey = "G35";
    } else {
        v.profileWarning = *filterProfile > 5;
        v.leadWarning = *filterLead < 30;
    }
    return v;
}

} // namespace rotor
