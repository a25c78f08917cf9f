#pragma once
// The questions and answers of the lookups in the two tables of the
// coefficient alpha.

#include <vector>

namespace wl::BaseModel {

struct CalculationInfoLess200 {
    int n = 0;                      // the number of devices asked for, then the row below it
    int nNext = 0;                  // the row above
    std::vector<double> pVec;       // the probabilities of the columns
    std::vector<double> coefN;      // alpha of row n, by column
    std::vector<double> coefNNext;  // alpha of row nNext, by column
};

struct CalculationInfoMore200 {
    double np = 0;          // the N*P asked for, then the N*P of the row below it
    double npNext = 0;      // the N*P of the row above
    double coefNp = 0;      // alpha of the row below
    double coefNpNext = 0;  // alpha of the row above
};

}  // namespace wl::BaseModel
