#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <stop_token>

#include "core/guarded.h"
#include "core/preferences.h"
#include "core/services.h"
#include "web/http/http_message.h"

namespace vormeli {

// The only kind of address that the server may have us open or fetch.
bool IsWebAddress(const QString& address);

// The program's own file server. Safe on any thread; a fetch blocks.
class FileServer {
public:
    struct Answer {
        // False when nothing came back, not even an error.
        bool reached = false;
        // None for an error page, and for more than any of the server's texts can hold.
        std::optional<QString> text;
    };

    FileServer(const Services::Server& settings, const SharedPreferences& preferences);

    // The base in force, followed by the path; empty while there is no base.
    QString Address(const QString& path = {}) const;
    // Without a second base the first stays.
    void UseSecondBase();

    Answer FetchText(const QString& path, std::stop_token abort) const;
    // Any address, through the user's proxy. An empty one sends nothing.
    HttpResponse Fetch(const QString& address, std::stop_token abort) const;

private:
    Guarded<QString> serverBase_;
    QString secondBase_;
    const SharedPreferences& preferences_;
};

}  // namespace vormeli
