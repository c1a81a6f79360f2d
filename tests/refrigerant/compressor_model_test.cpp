// Discharge temperature of the compressor model and its size and construction factors.
#include "refrigerant/compressor_model.h"
#include "refrigerant_test_state.h"

namespace refrigerant {

namespace {

class CompressorModel : public KreisTest {
protected:
    void SetUp() override {
        KreisTest::SetUp();
        Kaeltemittel("AMMONIAK");
        k.VerdTyp_Nr = 1;
        k.VerdBauart_Nr = 2;
        k.Kreis_Zustand.tc_K = 308.15;
    }
};

TEST_F(CompressorModel, WorkedCompressions) {
    struct Fall {
        const char* was;
        const char* name;
        double p1, p2, T1, tc_K;
        int16_t transkrit, typ, bauart;
        double T2;
    };
    const Fall faelle[] = {
        {"ammonia, pressure ratio 4", "AMMONIAK", 3, 12, 268.15, 308.15, 0, 1, 2, 383.264315},
        {"ratio at the optimum", "AMMONIAK", 2, 10.7, 268.15, 308.15, 0, 1, 2, 402.558019},
        {"transcritical law", "AMMONIAK", 3, 12, 268.15, 308.15, 1, 1, 2, 380.677968},
        {"any non-zero flag", "AMMONIAK", 3, 12, 268.15, 308.15, 33, 1, 2, 380.677968},
        {"type 2", "AMMONIAK", 3, 12, 268.15, 308.15, 0, 2, 2, 382.438883},
        {"type 0 as type 1", "AMMONIAK", 3, 12, 268.15, 308.15, 0, 0, 2, 383.264315},
        {"type 6 as type 1", "AMMONIAK", 3, 12, 268.15, 308.15, 0, 6, 2, 383.264315},
        {"construction 1", "AMMONIAK", 3, 12, 268.15, 308.15, 0, 1, 1, 379.405479},
        {"construction 0 as 2", "AMMONIAK", 3, 12, 268.15, 308.15, 0, 1, 0, 383.264315},
        {"hot condenser", "AMMONIAK", 3, 12, 268.15, 328.15, 0, 1, 2, 382.460950},
        {"CO2 gas cooler", "CO2", 30, 95, 273.15, 308.15, 1, 1, 2, 394.378462},
        {"no pressure lift", "AMMONIAK", 5, 5, 268.15, 328.15, 0, 1, 2, 328.15 + 3.78595},
        {"discharge below suction", "AMMONIAK", 5, 4, 268.15, 318, 0, 1, 2, 318},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Kaeltemittel(f.name);
        k.Kreis_Zustand.tc_K = f.tc_K;
        k.CO2_Transkrit = f.transkrit;
        k.VerdTyp_Nr = f.typ;
        k.VerdBauart_Nr = f.bauart;
        EXPECT_NEAR(Verd_Endtemp(*fluid_, k, 10, f.p1, f.p2, f.T1, 1.3), f.T2, 1e-5);
    }
}

TEST_F(CompressorModel, SizeFactor) {
    struct Fall {
        int16_t bauart;
        double x, faktor;
    };
    const Fall faelle[] = {
        {2, 10, 1.1075219}, {2, 5, 1.1100833},   {2, 0, 1},          {2, 0.05, 1.52},
        {2, 0.0844, 1.5193884}, {2, 0.01, 1.52}, {2, 1000, 1.1049978}, {0, 10, 1.1075219},
        {1, 10, 1.0720667}, {7, 10, 1.1122015},  {-1, 10, 1.1122015},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "code " << f.bauart << ", x " << f.x);
        EXPECT_NEAR(Verd_Groesse_Faktor(f.bauart, f.x), f.faktor, 1e-7);
    }
}

TEST(ConstructionFactor, ByCode) {
    EXPECT_EQ(Bauart_Faktor_find(2), 1.28);
    EXPECT_EQ(Bauart_Faktor_find(3), 1.4);
    EXPECT_EQ(Bauart_Faktor_find(0), 1.14);
    EXPECT_EQ(Bauart_Faktor_find(1), 1.14);
}

}  // namespace

}  // namespace refrigerant
