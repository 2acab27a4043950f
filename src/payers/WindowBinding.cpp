/*
 * Checks one row of a window's binding table against a record's field table and describes the
 * first mismatch it finds.
 */
#include "payers/WindowBinding.h"

namespace kovrin {

QString BindingFault(const ControlBinding &row, std::span<const FieldDef> fields)
{
    if (row.field.isEmpty())
        return {};
    const QString name = QString(row.control) + QStringLiteral(" (field ") + QString(row.field) + u')';
    const FieldDef *field = FindField(fields, QString(row.field));
    if (!field)
        return name + QStringLiteral(": no such field");
    if (!CanBind(row.kind, field->type))
        return name + QStringLiteral(": its kind of control cannot hold the field");
    // Only text fields get a width check, and a width of 0, meaning the capacity, always passes;
    // for example, a width of 45 on a 40-character field fails.
    if (field->type == FieldType::Text && row.width > field->capacity())
        return name + QStringLiteral(": takes %1 characters, the field holds %2").arg(row.width).arg(field->capacity());
    return {};
}

} // namespace kovrin
