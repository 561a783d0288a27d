/* The probe build's link of the program's code: GCC 12 records the room it
   leaves at each function entry in __patchable_function_entries, and records
   the rooms of inline functions outside their COMDAT groups, so that the
   linker refuses the copies it discards. The probe finds rooms by the
   functions' symbols instead, and the records are dropped. */
SECTIONS
{
  /DISCARD/ : { *(__patchable_function_entries) }
}
INSERT AFTER .text;
