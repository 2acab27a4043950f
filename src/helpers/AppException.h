#pragma once

#include <QString>

#include <exception>

namespace kovrin {

// Base of the program's errors: the message is the text shown to the user, unchanged, by the
// application's error display (error icon, application title).
class AppException : public std::exception
{
public:
    explicit AppException(QString message)
        : m_message(std::move(message))
        , m_utf8(m_message.toUtf8())
    {}

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A field of a dialog or form screen breaks its rule; the window stays open.
class EFieldException : public AppException
{
    using AppException::AppException;
};
// A print command found nothing to print.
class EPrintException : public AppException
{
    using AppException::AppException;
};
// A file copy failed; the message carries the system's reason.
class ECopyFileException : public AppException
{
    using AppException::AppException;
};
// Text that is not a number where one was needed (the number parser's conversion error).
class EConvertError : public AppException
{
    using AppException::AppException;
};
// The prior-year transfer could not go on.
class ETransferException : public AppException
{
    using AppException::AppException;
};
// A web-update download failed.
class EDownloadException : public AppException
{
    using AppException::AppException;
};

} // namespace kovrin
