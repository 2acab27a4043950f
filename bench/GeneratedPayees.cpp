/*
 * Builds payee records from an index alone, so the same index always gives the same payee. It
 * writes the first `count` of them as fixed-size records into a payee file, beside a payer file of
 * one zero-filled record. The paths are kept per count in a temporary folder for the life of the
 * process.
 */
#include "GeneratedPayees.h"

#include "payers/PayerRecord.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>

using namespace kovrin;

namespace {
const char *const kLastNames[] = {"Smith", "Johnson",   "Williams", "Brown",     "Jones", "Garcia",  "Miller",
                                  "Davis", "Rodriguez", "Martinez", "Hernandez", "Lopez", "Gonzalez"};
}

TPayeeRecord generatedPayee(int i)
{
    TPayeeRecord payee;
    // Indices 0, 3, 6, … are companies, so two in three payees are individuals.
    const bool individual = i % 3 != 0;
    payee.setFlag(PayeeField::Individual, individual);
    // For example, i = 2 gives 15838 % 10007 = 5831, so "Williams5831".
    const QString last = QString::fromLatin1(kLastNames[i % std::size(kLastNames)]) + QString::number(i * 7919 % 10007);
    const QString first = QStringLiteral("Pat%1").arg(i % 97);
    payee.setText(PayeeField::LastName, last);
    payee.setText(PayeeField::FirstName, first);
    // Companies still get the first and last names set above; only the payee name differs.
    payee.setText(PayeeField::PayeeName, individual ? first + u' ' + last : QStringLiteral("Company %1 LLC").arg(i));
    payee.setText(PayeeField::Address1, QStringLiteral("%1 Main Street").arg(i + 1));
    payee.setText(PayeeField::City, QStringLiteral("Albany"));
    payee.setText(PayeeField::State, QStringLiteral("NY"));
    payee.setText(PayeeField::ZipCode, QStringLiteral("12207"));
    payee.setText(PayeeField::CityStZip, QStringLiteral("Albany NY 12207"));
    payee.setText(PayeeField::SSN_IDNum, QStringLiteral("078-05-1120"));
    // For example, i = 4 gives box 1 = 405.00 and box 4 = 40.0.
    payee.setAmount(PayeeField::F1099NEC1, (i % 50) * 101.25);
    payee.setAmount(PayeeField::F1099NEC4, (i % 7) * 10.0);
    return payee;
}

QString PayeeFileOf(int count)
{
    static QTemporaryDir dir;
    static std::map<int, QString> written;
    // A repeated count returns the earlier path and writes nothing again.
    if (const auto found = written.find(count); found != written.end())
        return found->second;
    const QString base = dir.filePath(QStringLiteral("Bench%1").arg(count));
    QFile out(base + QStringLiteral(".PE22"));
    out.open(QIODevice::WriteOnly);
    for (int i = 0; i < count; ++i)
        out.write(reinterpret_cast<const char *>(generatedPayee(i).bytes().data()), TPayeeRecord::RecordSize);
    QFile payer(base + QStringLiteral(".PR22"));
    payer.open(QIODevice::WriteOnly);
    payer.write(QByteArray(TPayerRecord::RecordSize, '\0'));
    // Returns the payee (.PE22) file's path, not the payer file's.
    return written[count] = out.fileName();
}

const QString &payeeFile()
{
    // Built on the first call only.
    static const QString path = PayeeFileOf(kPayees);
    return path;
}
