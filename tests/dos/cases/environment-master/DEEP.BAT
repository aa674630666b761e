@echo off
command /c %1 %2 %3
