// The texts of a drop-down list's items, in order.
#pragma once

#include <QComboBox>
#include <QStringList>

inline QStringList Entries(const QComboBox* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}
