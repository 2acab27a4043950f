// kovrinctl: looks into payer files for scripts and support. It only reads: it never writes a
// file and never asks for a password.
#include "forms/FormType.h"
#include "helpers/AppException.h"
#include "storage/FormTotals.h"
#include "storage/PayeeIndex.h"
#include "storage/PayerFileReader.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

using namespace kovrin;

namespace {

const char kUsage[] =
    "usage: kovrinctl dump FILE.PE22\n"
    "       kovrinctl list FILE.PE22\n"
    "       kovrinctl totals FILE.PE22 --form FORM   (FORM: 1098, 1099-DIV, 1099-INT, 1099-MISC,\n"
    "                                                1099-NEC, 1099-R, 1099-S)\n";

void dump(QTextStream &out, const QString &file)
{
    const PayerFileContents contents = ReadPayerFilePair(file);
    QStringList payees;
    for (const TPayeeRecord &payee : contents.payees)
        payees << QStringLiteral("    ") + PayeeToJson(payee, 4);
    out << "{\n  \"payer\": " << PayerToJson(contents.payer, 2) << ",\n  \"payees\": [\n"
        << payees.join(QStringLiteral(",\n")) << "\n  ]\n}\n";
}

void list(QTextStream &out, const QString &file)
{
    const PayerFileContents contents = ReadPayerFilePair(file);
    TPayeeIndex index;
    for (std::size_t i = 0; i < contents.payees.size(); ++i)
        index.push_back({PayeeDisplayName(contents.payees[i]), int(i)});
    SortPayeeIndex(index);
    for (const PayeeIndexEntry &entry : index)
        out << (entry.RecordIndex + 1) << '\t' << entry.DisplayName << '\n';
}

void totals(QTextStream &out, const QString &file, FormType form)
{
    const PayerFileContents contents = ReadPayerFilePair(file);
    FormTotals totals;
    for (const TPayeeRecord &payee : contents.payees)
        totals.add(payee, form);
    out << "FormCount " << totals.FormCount << '\n'
        << "FormTotalAmount " << QString::number(totals.FormTotalAmount, 'f', 2) << '\n'
        << "FormTotalWithheld " << QString::number(totals.FormTotalWithheld, 'f', 2) << '\n';
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);

    try {
        if (args.size() == 2 && args[0] == u"dump") {
            dump(out, args[1]);
        } else if (args.size() == 2 && args[0] == u"list") {
            list(out, args[1]);
        } else if (args.size() == 4 && args[0] == u"totals" && args[2] == u"--form") {
            const auto form = FormTypeFromName(args[3]);
            if (!form) {
                err << "kovrinctl: unknown form " << args[3] << '\n' << kUsage;
                return 2;
            }
            totals(out, args[1], *form);
        } else {
            err << kUsage;
            return 2;
        }
    } catch (const AppException &e) {
        err << "kovrinctl: " << e.message() << '\n';
        return 1;
    }
    return 0;
}
