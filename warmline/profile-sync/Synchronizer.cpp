#include "warmline/profile-sync/Synchronizer.h"

#include "model/network/records/AbonentInfo.h"
#include "model/network/records/CameraInfo.h"
#include "model/network/records/CharPointInfo.h"
#include "model/network/records/CompensatorInfo.h"
#include "model/network/records/FixedSupportInfo.h"
#include "model/network/records/IntersectInfo.h"
#include "model/network/records/PumpPlantInfo.h"
#include "model/network/records/SLSupportInfo.h"
#include "profile/info/ProfInfo.h"
#include "warmline/plan-model/PlanModel.h"

namespace wl {

bool CSynchronizer::SyncToProfile(const AcGePoint2dArray&, CPlanModel&, CPlanModel&, CProfInfo&) {
    return false;
}

bool CSynchronizer::SyncToProject(const AcGePoint2dArray&, CPlanModel&, CPlanModel&) {
    return false;
}

template <class Record>
bool CSynchronizer::CopyMatchedToProject(const geometry::polyline2d&, int,
                                         const std::vector<Record>&, std::vector<Record>&) {
    return false;
}

template <class Record>
bool CSynchronizer::CopyAllToProject(const geometry::polyline2d&, int, const std::vector<Record>&,
                                     std::vector<Record>&) {
    return false;
}

template <class Record>
bool CSynchronizer::CopyMatchedToProfile(const geometry::polyline2d&, int,
                                         const std::vector<Record>&, std::vector<Record>&) {
    return false;
}

template <class Record>
bool CSynchronizer::CopyAllToProfile(const geometry::polyline2d&, int, const std::vector<Record>&,
                                     std::vector<Record>&, const CProfInfo&) {
    return false;
}

bool CSynchronizer::SyncSegments(const geometry::polyline2d&, CPlanModel&, CProfInfo&,
                                 CPlanModel&) {
    return false;
}

bool CSynchronizer::SyncConnections(const geometry::polyline2d&, CPlanModel&,
                                    std::vector<ConnectInfo>&) {
    return false;
}

bool CSynchronizer::SyncProfileGeometry(const geometry::polyline2d&, CPlanModel&, CProfInfo&) {
    return false;
}

#define WL_SYNC_RECORD(Record)                                                                \
    template bool CSynchronizer::CopyMatchedToProject<Record>(                                \
        const geometry::polyline2d&, int, const std::vector<Record>&, std::vector<Record>&);  \
    template bool CSynchronizer::CopyAllToProject<Record>(                                    \
        const geometry::polyline2d&, int, const std::vector<Record>&, std::vector<Record>&);  \
    template bool CSynchronizer::CopyMatchedToProfile<Record>(                                \
        const geometry::polyline2d&, int, const std::vector<Record>&, std::vector<Record>&);  \
    template bool CSynchronizer::CopyAllToProfile<Record>(const geometry::polyline2d&, int,   \
                                                          const std::vector<Record>&,         \
                                                          std::vector<Record>&, const CProfInfo&);
WL_SYNC_RECORD(CharPointInfo)
WL_SYNC_RECORD(CompensatorInfo)
WL_SYNC_RECORD(AbonentInfo)
WL_SYNC_RECORD(FixedSupportInfo)
WL_SYNC_RECORD(IntersectInfo)
WL_SYNC_RECORD(CameraInfo)
WL_SYNC_RECORD(PumpPlantInfo)
WL_SYNC_RECORD(SLSupportInfo)
#undef WL_SYNC_RECORD

}  // namespace wl
