#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace vormeli {

// The accounts and addresses of services.ini. It holds secrets: never show or print it.
struct Services {
    struct Baidu {
        QString oauthEndpoint, recognitionEndpoint, synthesisEndpoint, clientId, clientSecret, deviceId;
    };
    struct Translate {
        QString endpoint, appId, secretKey, salt;
    };
    struct Google {
        QString endpoint, apiKey;
    };
    struct Ibm {
        QString endpoint, user, password;
    };
    struct Unisound {
        QString endpoint, appKey, userId;
    };
    struct SinoVoice {
        QString endpoint, appKey, developerKey;
    };
    struct Iflytek {
        QString appId, synthesisServer;
        QStringList synthesisAppIds;
    };
    struct Youtu {
        QString endpoint, appId, secretId, secretKey;
    };
    // The two bases are in their stored form; see UnscrambleText.
    struct Server {
        QString base, secondBase, updateKey, feedbackHost;
    };
    // The caption and the customer-service link are in their stored form.
    struct Product {
        QString caption, customerService, webSite, contact;
    };

    Baidu baidu;
    Translate translate;
    Google google;
    Ibm ibm;
    Unisound unisound;
    SinoVoice sinoVoice;
    Iflytek iflytek;
    Youtu youtu;
    Server server;
    Product product;
    // By the name of the control that opens them.
    QHash<QString, QString> links;
};

// A missing or garbled file gives empty accounts.
Services LoadServices(const QString& runDirectory);

}  // namespace vormeli
