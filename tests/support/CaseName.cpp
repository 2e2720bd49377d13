#include "CaseName.h"

#include "RecordPage.h"

std::string CaseName::operator()(const testing::TestParamInfo<const composer::RecordPage *> &info) const
{
    return composer::toQString(info.param->name).toStdString();
}
