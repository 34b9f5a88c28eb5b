/*
 * Checks the translation client against a local service that answers with the target language, a
 * colon and the text, so a result shows which language code was sent.
 */
#include "web/translation/translate_client.h"

#include "support/cloud_services.h"
#include "support/testing.h"

namespace vormeli::test {

namespace {

TEST(TranslateClientTest, SignsAsTheServiceDocuments) {
    CloudServices cloud;
    EXPECT_EQ(TranslateWithPanelLanguages(cloud.Accounts().translate, "apple", {"英语", "中文"}), "zh:apple");
    // The sign can be compared as a constant because the account, the text and the salt are fixed.
    EXPECT_EQ(cloud.Server().Requests().last().target,
              "/api/trans/vip/translate?q=apple&from=en&to=zh&appid=2015063000000001&salt=1435660288"
              "&sign=f89f9594663708c1605f3d736d01d2d4");
}

TEST(TranslateClientTest, JoinsLinesAndKeepsEveryCharacter) {
    const CloudServices cloud;
    // Every line comes back as its own translation, and they are joined without a separator.
    EXPECT_EQ(TranslateText(cloud.Accounts().translate, "100%ad \"}&+\r\n한국’", "zh", "kor"),
              "kor:100%ad \"}&+kor:한국’");
}

TEST(TranslateClientTest, TellsFailureFromAnEmptyText) {
    CloudServices cloud;
    Services::Translate account = cloud.Accounts().translate;
    EXPECT_EQ(TranslateWithTextTabLanguages(account, "", {}), "");
    // The panel's function refuses an unknown language before sending; the text tab's sends the
    // request and fails afterwards. With the wrong key that makes two requests.
    EXPECT_FALSE(TranslateWithPanelLanguages(account, "a", {.to = "火星文"}));
    EXPECT_TRUE(cloud.Server().Requests().isEmpty());
    EXPECT_FALSE(TranslateWithTextTabLanguages(account, "a", {.to = "火星文"}));
    account.secretKey = "wrong";
    EXPECT_FALSE(TranslateText(account, "a", "en", "zh"));
    EXPECT_EQ(cloud.Server().Requests().size(), 2);
}

}  // namespace

}  // namespace vormeli::test
