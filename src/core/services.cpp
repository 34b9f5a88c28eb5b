#include "core/services.h"

#include "core/files.h"
#include "core/ini_document.h"

namespace vormeli {

Services LoadServices(const QString& runDirectory) {
    const IniDocument ini(ReadWholeFile(runDirectory + "/services.ini").value_or(QByteArray()),
                          IniDocument::Encoding::Utf8);
    const auto get = [&](const QString& name) {
        return ini.Value(name.section('.', 0, 0), name.section('.', 1));
    };

    Services services{
        .baidu = {get("baidu.oauth_endpoint"), get("baidu.recognition_endpoint"),
                  get("baidu.synthesis_endpoint"), get("baidu.client_id"), get("baidu.client_secret"),
                  get("baidu.device_id")},
        .translate = {get("translate.endpoint"), get("translate.app_id"), get("translate.secret_key"),
                      get("translate.salt")},
        .google = {get("google.endpoint"), get("google.api_key")},
        .ibm = {get("ibm.endpoint"), get("ibm.user"), get("ibm.password")},
        .unisound = {get("unisound.endpoint"), get("unisound.app_key"), get("unisound.user_id")},
        .sinoVoice = {get("sinovoice.endpoint"), get("sinovoice.app_key"), get("sinovoice.developer_key")},
        .iflytek = {get("iflytek.app_id"), get("iflytek.synthesis_server"),
                    get("iflytek.synthesis_app_ids").split('|', Qt::SkipEmptyParts)},
        .youtu = {get("youtu.endpoint"), get("youtu.app_id"), get("youtu.secret_id"),
                  get("youtu.secret_key")},
        .server = {get("server.base"), get("server.second_base"), get("server.update_key"),
                   get("server.feedback_host")},
        .product = {get("product.caption"), get("product.customer_service"), get("product.web_site"),
                    get("product.contact")},
    };
    if (services.iflytek.synthesisAppIds.isEmpty()) {
        services.iflytek.synthesisAppIds = {"6d2a9f41", "7e3b0c52", "8f4c1d63", "9a5d2e74"};
    }
    for (const QString& control : ini.Keys("links")) {
        services.links[control] = ini.Value("links", control);
    }
    return services;
}

}  // namespace vormeli
