// A second copy of the program, reduced to one record set: the sharing tests run it as another
// process that holds a record file open while the test opens the same file.
//
//   RecordSetHolder <file> <read|write|readwrite> <compat|exclusive|denywrite|denyread|denynone>
//
// Prints every message the set shows ("message <flags>|<caption>|<text>", line breaks as "\n"),
// then "open browse-only=<0|1> records=<n>" or "failed". Then obeys lines on stdin: "post"
// (fills the buffer with 'Z' and posts it), "new", "delete" (confirmed), each answered with
// "done <command>"; "quit" or the end of input closes the set and ends.

#include "helpers/UserInterface.h"
#include "storage/RecordSet.h"

#include <QString>

#include <iostream>
#include <map>
#include <string>

namespace {

using namespace kovrin;

// Says yes to every question, so a delete gets as far as the set lets it.
class PrintingUserInterface final : public SilentUserInterface
{
public:
    int messageBox(const QString &text, const QString &caption, int flags) override
    {
        QString escaped = text;
        escaped.replace(u'\n', QStringLiteral("\\n"));
        std::cout << "message " << flags << '|' << caption.toStdString() << '|' << escaped.toStdString() << std::endl;
        return MsgResult::Ok;
    }
};

} // namespace

int main(int argc, char **argv)
{
    const std::map<std::string, TFileOpenMode> openModes = {
        {"read", omOpenRead}, {"write", omOpenWrite}, {"readwrite", omOpenReadWrite}};
    const std::map<std::string, TFileShareMode> shareModes = {{"compat", smShareCompat},
                                                              {"exclusive", smShareExclusive},
                                                              {"denywrite", smShareDenyWrite},
                                                              {"denyread", smShareDenyRead},
                                                              {"denynone", smShareDenyNone}};
    if (argc != 4 || !openModes.count(argv[2]) || !shareModes.count(argv[3])) {
        std::cerr << "usage: RecordSetHolder <file> <read|write|readwrite> "
                     "<compat|exclusive|denywrite|denyread|denynone>\n";
        return 2;
    }

    PrintingUserInterface ui;
    ScopedUserInterface scope(ui);
    TRecordSet set;
    set.SetFileName(QString::fromLocal8Bit(argv[1]));
    set.SetFileOpenMode(openModes.at(argv[2]));
    set.SetFileShareMode(shareModes.at(argv[3]));
    set.OpenRecSet();
    if (!set.Active()) {
        std::cout << "failed" << std::endl;
        return 1;
    }
    std::cout << "open browse-only=" << (set.BrowseOnly() ? 1 : 0) << " records=" << set.RecordCount() << std::endl;

    std::string line;
    while (std::getline(std::cin, line) && line != "quit") {
        if (line == "post") {
            set.SetRecordBuffer(QByteArray(set.RecSize(), 'Z'));
            set.PostRec();
        } else if (line == "new") {
            set.NewRec();
        } else if (line == "delete") {
            set.DeleteRec();
        }
        std::cout << "done " << line << std::endl;
    }
    set.CloseRecSet();
    return 0;
}
