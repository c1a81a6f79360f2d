// Fitting a control into its frame, the wait.
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "platform/system/window_services.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace {

class Box : public ui::Form {
public:
    Box() : ui::Form("Box") {}
    ui::PictureBox Rahmen{*this, "Rahmen"};
    ui::PictureBox Innen{Rahmen, "Innen"};
};

TEST(RahmenAnpass, InnerControlSitsTwelveTwipsInside) {
    Box f;
    f.Rahmen.Move(300, 300, 9195, 5355);
    sys::Rahmen_Anpass(f.Rahmen, f.Innen);
    EXPECT_EQ(f.Innen.Left(), 12);
    EXPECT_EQ(f.Innen.Top(), 12);
    EXPECT_EQ(f.Innen.Width(), 9158);
    EXPECT_EQ(f.Innen.Height(), 5325);
}

TEST(WarteMs, BlocksForTheTime) {
    QElapsedTimer t;
    t.start();
    sys::Warte_ms(30);
    EXPECT_GE(t.elapsed(), 29);
    sys::Warte_ms(-5);  // returns at once
}

}  // namespace
