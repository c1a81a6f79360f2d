// The permission test of refrigerant names and its refusal box.
#include "refrigerant/permitted.h"
#include "table_folder.h"

#include "platform/runtime/cp1252.h"
#include "platform/runtime/msgbox.h"

#include <vector>

namespace refrigerant {

namespace {

// Each test installs a message-box handler that records every request instead of showing it, and
// TearDown puts the previous handler back before the folder is cleaned up.
class Permitted : public TableFolder {
protected:
    void SetUp() override {
        TableFolder::SetUp();
        vorher_ = rt::SetMsgBoxHandler([this](const rt::MsgBoxRequest& r) {
            gezeigt_.push_back(r);
            // Answering OK keeps the code under test from blocking on a dialog.
            return rt::vbOK;
        });
    }
    void TearDown() override {
        rt::SetMsgBoxHandler(vorher_);
        TableFolder::TearDown();
    }
    std::vector<rt::MsgBoxRequest> gezeigt_;
    // The first item matches the message file written as GER.dat below; the other two open the
    // refusal prompt, joined by a blank.
    const KM_Sprachtexte texte_{"GER", "Kältemittel", "ist nicht zugelassen."};

private:
    rt::MsgBoxHandler vorher_;
};

TEST_F(Permitted, NaturalRefrigerantsPassWithoutAMessage) {
    for (const char* name : {"R600a", "co2", "Co2", "R290 ", "PROPAN", "r717", "METHAN", "R290_600", "R723"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(KM_erlaubt(name, texte_), 0);
    }
    EXPECT_TRUE(gezeigt_.empty());
}

TEST_F(Permitted, OtherNamesAreRefusedWithTheMessageFileTexts) {
    // The file is written in the ANSI code page, so the umlauts are converted from the UTF-8
    // source.
    Schreibe("GER.dat", rt::Utf8ToAnsi("\"Info\",\"a\",\"b\",\"c\",\"Nur natürliche\",\"Kältemittel\",\"sind erlaubt.\",\"x\"\r\n"));
    // " R290" with a leading blank is refused, while "R290 " with a trailing blank passes above.
    for (const char* name : {"R134A", "R404A", "R22", " R290", "R 600a", ""}) {
        SCOPED_TRACE(name);
        gezeigt_.clear();
        EXPECT_EQ(KM_erlaubt(name, texte_), 1);
        ASSERT_EQ(gezeigt_.size(), 1u);
        // The prompt is the two texts, a blank line, then the fifth to seventh items of the
        // message file, each ended by a carriage return, and one more carriage return; the eighth
        // item is not used.
        EXPECT_EQ(gezeigt_[0].prompt,
                  "Kältemittel ist nicht zugelassen.\r\n\r\nNur natürliche\rKältemittel\rsind erlaubt.\r\r");
        EXPECT_EQ(gezeigt_[0].buttons, rt::vbOKOnly + rt::vbQuestion);
        EXPECT_EQ(gezeigt_[0].title, rt::Prog_Titel);
    }
}

TEST_F(Permitted, MissingMessageFileStillShowsTheBox) {
    EXPECT_EQ(KM_erlaubt("R134A", texte_), 1);
    ASSERT_EQ(gezeigt_.size(), 1u);
    // Without the file the three items are empty, leaving only their four carriage returns.
    EXPECT_EQ(gezeigt_[0].prompt, "Kältemittel ist nicht zugelassen.\r\n\r\n\r\r\r\r");
}

}  // namespace

}  // namespace refrigerant
