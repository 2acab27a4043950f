/*
 * Maps each form type to its printed name and back, through one array indexed by the enum value.
 */
#include "forms/FormType.h"

#include <array>

namespace kovrin {

namespace {
constexpr std::array<QStringView, kFormTypeCount> kFormNames = {
    u"1098", u"1099-DIV", u"1099-INT", u"1099-MISC", u"1099-NEC", u"1099-R", u"1099-S",
};
} // namespace

QString FormName(FormType type)
{
    return kFormNames.at(std::size_t(type)).toString();
}

std::optional<FormType> FormTypeFromName(const QString &name)
{
    // Linear scan with an exact, case-sensitive match; "1099-div" finds nothing.
    for (std::size_t i = 0; i < kFormNames.size(); ++i) {
        if (kFormNames[i] == name)
            return FormType(i);
    }
    return std::nullopt;
}

} // namespace kovrin
