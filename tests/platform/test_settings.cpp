#include "ZolvaneTest.h"

#include "platform/settings/Settings.h"

#include <QFile>

using namespace platform;

class SettingsTest : public ZolvaneTest {};

TEST_F(SettingsTest, MissingKeyGivesDefault)
{
    EXPECT_EQ(GetSetting("Quenby", "Settings", "Decimals", "3"), "3");
    EXPECT_EQ(GetSetting("Quenby", "Settings", "Decimals"), QString());
}

TEST_F(SettingsTest, RoundTripKeepsTextAndLivesInOwnFolder)
{
    ASSERT_TRUE(SaveSetting("Quenby", "Settings", "DIMFontName", "Arial"));
    ASSERT_TRUE(SaveSetting("Quenby", "Settings", "ListText", "a,b; c = d"));
    ASSERT_TRUE(SaveSetting("Quenby", "MRUFiles", "File1", "/home/u/parts/A 1.CRV"));
    EXPECT_EQ(GetSetting("Quenby", "Settings", "DIMFontName", "x"), "Arial");
    EXPECT_EQ(GetSetting("Quenby", "Settings", "ListText"), "a,b; c = d");
    EXPECT_EQ(GetSetting("Quenby", "MRUFiles", "File1"), "/home/u/parts/A 1.CRV");
    EXPECT_TRUE(settingsFolder().startsWith(configDir()));
    EXPECT_TRUE(QFile::exists(settingsFolder() + "/Quenby.ini"));
    // another application name is another file
    EXPECT_EQ(GetSetting("Other", "Settings", "DIMFontName", "none"), "none");
}

TEST_F(SettingsTest, SectionsAndKeysMatchWithoutCase)
{
    ASSERT_TRUE(SaveSetting("Quenby", "Settings", "Language", "1"));
    EXPECT_EQ(GetSetting("Quenby", "SETTINGS", "language"), "1");
    ASSERT_TRUE(SaveSetting("Quenby", "settings", "LANGUAGE", "2"));
    const auto all = GetAllSettings("Quenby", "Settings");
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].first, "Language");
    EXPECT_EQ(all[0].second, "2");
}

TEST_F(SettingsTest, DeleteKeyAndSection)
{
    SaveSetting("Quenby", "MRUFiles", "File1", "a");
    SaveSetting("Quenby", "MRUFiles", "File2", "b");
    ASSERT_TRUE(DeleteSetting("Quenby", "MRUFiles", "file1"));
    EXPECT_EQ(GetSetting("Quenby", "MRUFiles", "File1", "gone"), "gone");
    EXPECT_EQ(GetAllSettings("Quenby", "MRUFiles").size(), 1);
    ASSERT_TRUE(DeleteSetting("Quenby", "MRUFiles"));
    EXPECT_TRUE(GetAllSettings("Quenby", "MRUFiles").isEmpty());
    EXPECT_TRUE(DeleteSetting("Quenby", "NoSuchSection", "k"));
}

TEST_F(SettingsTest, HandWrittenListValueReadsAsText)
{
    writeFile("config/zolvane/Quenby.ini", "[Settings]\nColours=1,2,3\n");
    EXPECT_EQ(GetSetting("Quenby", "Settings", "Colours"), "1,2,3");
}
