#pragma once
// The file layer the whole program reads and writes through.
#include "platform/files/delete_file.h"
#include "platform/files/file_messages.h"
#include "platform/files/file_numbers.h"
#include "platform/files/file_queries.h"
#include "platform/files/helper_state.h"
#include "platform/files/item_reader.h"
#include "platform/files/item_writer.h"
#include "platform/files/open_helpers.h"
#include "platform/files/records.h"
