#pragma once

#include "helpers/AppException.h"
#include "payers/WindowBinding.h"

#include <QLatin1String>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class QLabel;
class QWidget;

namespace kovrin {

// The controls of a window made from its binding table, and the moves between them and a
// record: load, store, the control of a field, and "validate, store, post". Every record-editing
// window holds one; what differs between windows is only their table.
class BoundControls
{
public:
    // Creates a control for every row of `rows`, in order (so the tab order is the table's), on
    // `window`, which owns them; a row with a label gets a QLabel too. A dialog's controls are put
    // where their rows say. `fields` is the field table of the record the rows store into; a row
    // whose field is not in it, or whose kind cannot hold the field, is a programming error
    // (std::logic_error).
    BoundControls(QWidget &window, std::span<const ControlBinding> rows, std::span<const FieldDef> fields);

    // The control of the row named `name`, or the one that stores `field`; nullptr when none.
    QWidget *Control(QLatin1String name) const;
    QWidget *ControlOf(QStringView field) const;
    template <typename Widget>
    Widget *Control(QLatin1String name) const
    {
        return qobject_cast<Widget *>(Control(name));
    }

    // The label beside the row named `name`, or nullptr.
    QLabel *LabelOf(QLatin1String name) const;

    // Shows what a record image holds, field by field.
    void Load(std::span<const std::uint8_t> image) const;
    // Writes every stored field of the controls into a record image; nothing else of it changes.
    void Store(std::span<std::uint8_t> image) const;

    // Validate, store, post: the controls are stored into a copy of `work`, the window's
    // composed fields derived, and its rules checked on that copy. The first broken rule puts the
    // focus on its field's control and raises EFieldException with its message; nothing is
    // stored then. Otherwise the copy becomes `work` and `post` writes it.
    template <typename Record>
    void StoreChecked(const WindowBinding<Record> &binding, Record &work, const std::function<void()> &post) const
    {
        StoreChecked(
            work,
            [&binding](Record &stored) {
                binding.Compose(stored);
                return binding.Check(stored);
            },
            post);
    }

    // The same with the window's own check: `check(Record &stored)` may compose fields of the
    // copy and returns the first broken rule, if any.
    template <typename Record, typename Check>
    void StoreChecked(Record &work, Check &&check, const std::function<void()> &post) const
    {
        Record stored = work;
        Store(stored.bytes());
        if (const std::optional<FieldFailure> failure = check(stored))
            Refuse(*failure);
        work = stored;
        post();
    }

    // Puts the focus on the control of the failure's field (if it names one) and raises
    // EFieldException with its message.
    [[noreturn]] void Refuse(const FieldFailure &failure) const;

    // Every control with its row, its field (nullptr when it stores nothing) and its label.
    struct Bound
    {
        const ControlBinding *row;
        const FieldDef *field;
        QWidget *widget;
        QLabel *label;
    };
    const std::vector<Bound> &All() const { return m_bound; }

private:
    std::vector<Bound> m_bound;
};

} // namespace kovrin
