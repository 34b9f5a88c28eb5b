/*
 * Checks the cookie jar, which takes cookies from raw header text and keeps them by host, and the
 * key and value store, which reads sections from a file and writes changes back without being told
 * to.
 */
#include "web/http/cookie_jar.h"

#include "support/run_directory.h"
#include "support/testing.h"

namespace vormeli::test {

namespace {

TEST(CookieJarTest, KeepsWholeValuesByHostInOrder) {
    CookieJar jar;
    jar.StoreSetCookies("h",
                        "HTTP/1.1 200 OK\r\nSet-Cookie: a=1\r\nVary: x\r\nset-cookie:b=x==; path=/\r\n"
                        "Set-Cookie: c=3\r\nSet-Cookie: d=4\r\nX-Note: Set-Cookie: e=5\r\n");
    jar.StoreSetCookies("other", "Set-Cookie: a=0");
    jar.StoreSetCookies("h",
                        "Set-Cookie: c=deleted; path=/\r\nSet-Cookie: d=; path=/\r\nSet-Cookie: a=2\r\n");
    EXPECT_EQ(jar.GetCookieHeader("h"), "a=2; b=x==");
    jar.ClearHost("h");
    EXPECT_EQ(jar.GetCookieHeader("h"), "");
    EXPECT_EQ(jar.GetCookieHeader("other"), "a=0");
}

TEST(KeyValueStoreTest, WritesItselfBackEvenWhenCopied) {
    const RunDirectory folder;
    // The first equals sign splits the line and the spaces around it are kept. The line without
    // one is dropped.
    const QString path = folder.Write("store.ini", "[h]\r\nk = v=w\r\nx\r\n");
    {
        KeyValueStore store;
        ASSERT_TRUE(store.LoadFile(path));
        EXPECT_EQ(store.GetValue("h", "k "), " v=w");
        EXPECT_EQ(store.GetValue("h", "missing"), "");
        // The copy is destroyed first, and its entry must survive the end of the original.
        KeyValueStore copy = store;
        copy.SetValue("g", "a", "1");
    }
    EXPECT_EQ(BytesOf(path), "[h]\r\nk = v=w\r\n[g]\r\na=1\r\n");
}

TEST(KeyValueStoreTest, KeepsEveryEntryWithItsOwnFile) {
    const RunDirectory folder;
    // The broken header is not kept as a section, but it ends section o: low joins top in the
    // section without a name.
    const QString other = folder.Write("other.ini", "top=0\r\n[o]\r\nk=1\r\n[broken\r\nlow=2\r\n");
    KeyValueStore store;
    // The load fails, yet the store remembers the path, and loading the next file first writes the
    // change to this one.
    EXPECT_FALSE(store.LoadFile(folder.Path("new.ini")));
    store.SetValue("n", "k", "2");
    ASSERT_TRUE(store.LoadFile(other));
    EXPECT_EQ(store.ListSections(), (QStringList{"", "o"}));
    EXPECT_EQ(BytesOf(folder.Path("new.ini")), "[n]\r\nk=2\r\n");
    EXPECT_TRUE(store.SaveFile(other));
    EXPECT_EQ(BytesOf(other), "top=0\r\nlow=2\r\n[o]\r\nk=1\r\n");
}

}  // namespace

}  // namespace vormeli::test
