#pragma once
// A topic's balance rows in worksheet order, served by id. Rows are parsed cell by cell (ParseData) into
// the provider's scratch fields and built at the end of each row (AddNewData); Import runs that over a
// whole worksheet into fresh state and keeps the previous rows unless every row parsed and validated.
#include "game/balance/BalanceParseError.h"
#include "game/balance/BalanceSheet.h"
#include "game/balance/CellError.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Veltmoor
{

/// One worksheet row: its cells in column order.
using SheetEntry = std::vector<std::string>;

template <typename T> class DataProvider
{
public:
    explicit DataProvider(BalanceSheet balanceSheet) : balanceSheet(balanceSheet) {}
    virtual ~DataProvider() = default;
    DataProvider(const DataProvider&) = delete;
    DataProvider& operator=(const DataProvider&) = delete;

    BalanceSheet Sheet() const { return balanceSheet; }
    const std::vector<T>& AllData() const { return dataList; }
    int DataCount() const { return static_cast<int>(dataList.size()); }

    /// The first row whose id equals `id` exactly ("07" does not find "7"), or nullptr. The row lives
    /// as long as the provider and until the next Import.
    const T* GetRemoteSettings(std::string_view id) const
    {
        for (const T& row : dataList)
            if (row.Id() == id) return &row;
        return nullptr;
    }

    /// Replaces the rows with those of `entries` (the worksheet without its header). Throws
    /// BalanceParseError naming the worksheet, row and column of the first bad cell, a short row or a
    /// failed check; the stored rows are then unchanged.
    void Import(const std::vector<SheetEntry>& entries)
    {
        std::vector<T> previous = std::move(dataList);
        dataList.clear();
        try
        {
            for (std::size_t r = 0; r < entries.size(); ++r)
                ImportRow(entries[r], static_cast<int>(r) + 2);
            Validate();
        }
        catch (...)
        {
            dataList = std::move(previous);
            ResetScratch();
            throw;
        }
        ResetScratch();
    }

protected:
    /// Parses one cell into the scratch fields; throws CellError for a bad value. Cells past the
    /// provider's columns are ignored.
    virtual void ParseData(const std::string& entry, int index) = 0;
    /// Builds one row from the scratch fields and appends it; throws CellError when the row is incomplete.
    virtual void AddNewData() {}
    /// Forgets the scratch fields of a row, so nothing of one row leaks into the next.
    virtual void ResetScratch() = 0;
    /// Cells a row must have.
    virtual int ColumnCount() const = 0;
    virtual std::string ColumnName(int index) const = 0;
    /// Checks the whole table once it is parsed; throws BalanceParseError through Fail.
    virtual void Validate() const {}

    [[noreturn]] void Fail(int row, const std::string& why) const
    {
        throw BalanceParseError(balanceSheet, row, 0, {}, why);
    }
    /// Worksheet row number of the stored row at `index`.
    static int RowOf(std::size_t index) { return static_cast<int>(index) + 2; }

    std::vector<T> dataList;

private:
    void ImportRow(const SheetEntry& entry, int row)
    {
        ResetScratch();
        if (static_cast<int>(entry.size()) < ColumnCount())
        {
            const int missing = static_cast<int>(entry.size());
            throw BalanceParseError(balanceSheet, row, missing + 1, ColumnName(missing),
                                    "the cell is missing");
        }
        for (int column = 0; column < static_cast<int>(entry.size()) && column < ColumnCount(); ++column)
        {
            try
            {
                ParseData(entry[static_cast<std::size_t>(column)], column);
            }
            catch (const CellError& e)
            {
                throw BalanceParseError(balanceSheet, row, column + 1, ColumnName(column), e.what());
            }
        }
        try
        {
            AddNewData();
        }
        catch (const CellError& e)
        {
            throw BalanceParseError(balanceSheet, row, 0, {}, e.what());
        }
    }

    BalanceSheet balanceSheet;
};

} // namespace Veltmoor
